#pragma once

#include <QObject>

class QKeyEvent;

namespace korvex {

/// True for the keypad's decimal key when the keyboard layout makes it type something other
/// than "." (the "," of German and many other layouts).
bool IsKeypadDecimal(const QKeyEvent& key);

/// Makes the keypad's decimal key type "." in every window, whatever the layout gives; the main
/// block's "," stays as it is. Watches the application's key input from its installation on.
class KeypadDecimalPoint : public QObject {
 public:
  explicit KeypadDecimalPoint(QObject* parent);
  ~KeypadDecimalPoint() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace korvex
