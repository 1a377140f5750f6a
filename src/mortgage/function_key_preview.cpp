/*
 * Watches key releases across the whole application and passes only those from one window's
 * widgets, as virtual key codes, to a callback that decides whether each release is consumed.
 */
#include "mortgage/function_key_preview.h"

#include <QApplication>
#include <QKeyEvent>

#include "mainwindow/key_preview.h"

namespace korvex::mortgage {

FunctionKeyPreview::FunctionKeyPreview(QWidget& window, std::function<bool(int key_code)> released)
    : window_(&window), released_(std::move(released)) {
  // Installed on the application, so releases arrive here before the focused child control sees
  // them.
  qApp->installEventFilter(this);
}

FunctionKeyPreview::~FunctionKeyPreview() { qApp->removeEventFilter(this); }

bool FunctionKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !window_ || widget->window() != window_) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // A held key repeats; it counts once, when it is let go.
  if (key->isAutoRepeat()) return false;
  const int code = mainwindow::VirtualKeyCode(key->key());
  // A key with no virtual code (0) is never swallowed; a true result stops the release from
  // reaching the control.
  return code != 0 && released_ && released_(code);
}

}  // namespace korvex::mortgage
