#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace korvex::mortgage {

/// Sees every key released anywhere in one window before the focused control does and offers
/// its key code (112 for F1, ...) to `released`; a key `released` takes stops there, every other
/// key goes on to the control, so typing into the window's boxes is untouched.
class FunctionKeyPreview : public QObject {
 public:
  FunctionKeyPreview(QWidget& window, std::function<bool(int key_code)> released);
  ~FunctionKeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  std::function<bool(int key_code)> released_;
};

}  // namespace korvex::mortgage
