/*
 * Lets one window see every key press and release meant for any of its widgets before the widget
 * does. The constructor installs the object as a filter on the whole application, and eventFilter
 * keeps only key events whose widget lies in that window. Presses reach the handler as Qt events;
 * releases first become a virtual-key code and a modifier sum.
 */
#include "widgets/key_preview.h"

#include <QApplication>
#include <QKeyEvent>

#include "common/virtual_keys.h"

namespace korvex::widgets {

int VirtualKeyCode(int qt_key) {
  // Letters and digits share their codes with the tables' keys.
  if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9))
    return qt_key;
  // Function keys run on in order, so Key_F3 gives keys::kF1 + 2.
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return keys::kF1 + (qt_key - Qt::Key_F1);
  switch (qt_key) {
    case Qt::Key_Delete:
      return keys::kDelete;
    case Qt::Key_Backspace:
      return keys::kBackspace;
    case Qt::Key_Tab:
      return keys::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return keys::kEnter;
    case Qt::Key_Escape:
      return keys::kEscape;
    case Qt::Key_Space:
      return keys::kSpace;
    case Qt::Key_Shift:
      return keys::kShift;
    case Qt::Key_Control:
      return keys::kControl;
    case Qt::Key_Alt:
      return keys::kAlt;
    default:
      return 0;
  }
}

KeyPreview::KeyPreview(QWidget& window, KeyHandlers handlers)
    : window_(&window), handlers_(std::move(handlers)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
  // The preview may be destroyed after the application object, and then there is no filter left to
  // remove.
  if (qApp) qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // window_ is a QPointer, so it reads null once the window is destroyed; keys then pass on
  // untouched.
  if (!widget || !window_ || widget->window() != window_) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyPress) return handlers_.pressed && handlers_.pressed(*key);
  // A held key repeats its press and release; it is released once, at the end.
  if (key->isAutoRepeat()) return handlers_.take_repeats;
  // Each modifier adds its own bit, so Ctrl with Shift gives 1 + 2 = 3.
  int modifiers = 0;
  if (key->modifiers() & Qt::ShiftModifier) modifiers += 1;
  if (key->modifiers() & Qt::ControlModifier) modifiers += 2;
  if (key->modifiers() & Qt::AltModifier) modifiers += 4;
  return handlers_.released && handlers_.released(VirtualKeyCode(key->key()), modifiers);
}

}  // namespace korvex::widgets
