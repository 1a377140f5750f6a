#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace korvex::widgets {

/// What a window does with the keys meant for any of its widgets. Each handler answers whether
/// it took the key; a key not taken goes on to the focused control as usual.
struct KeyHandlers {
  /// A key pressed (a held key's repeats included); unset, presses go on.
  std::function<bool(const QKeyEvent& key)> pressed;
  /// A key let go, with its virtual-key code (0 for keys without one) and modifier sum (1 Shift,
  /// 2 Ctrl, 4 Alt); unset, releases go on.
  std::function<bool(int key_code, int modifiers)> released;
  /// Whether the repeated releases of a held key stop here; it counts once, when let go.
  bool take_repeats = false;
};

/// A window's key preview: an application-wide filter that offers every key meant for any
/// widget of one window to the window before that widget sees it.
class KeyPreview : public QObject {
 public:
  KeyPreview(QWidget& window, KeyHandlers handlers);
  ~KeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  KeyHandlers handlers_;
};

/// The key tables' number (common/virtual_keys.h) of a Qt key, 0 for keys the calculators do not
/// use.
int VirtualKeyCode(int qt_key);

}  // namespace korvex::widgets
