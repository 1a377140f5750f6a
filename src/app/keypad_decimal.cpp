#include "app/keypad_decimal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace korvex {

bool IsKeypadDecimal(const QKeyEvent& key) {
  if (!(key.modifiers() & Qt::KeypadModifier)) return false;
  // The comma of most European layouts and the Arabic decimal separator; with Num Lock off the
  // key is Delete and gives no text, and stays Delete.
  const QString text = key.text();
  return key.key() == Qt::Key_Comma || text == QStringLiteral(",") ||
         text == QStringLiteral("\u066b");
}

KeypadDecimalPoint::KeypadDecimalPoint(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

KeypadDecimalPoint::~KeypadDecimalPoint() {
  if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

// Real key input reaches the window before any widget, so the key is replaced there: every key
// preview (the standard calculator's among them) and every text box then sees a plain keypad
// ".", as on a US layout.
bool KeypadDecimalPoint::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  if (!qobject_cast<QWindow*>(watched)) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!IsKeypadDecimal(*key)) return false;
  QKeyEvent point(type, Qt::Key_Period, key->modifiers(), key->nativeScanCode(),
                  key->nativeVirtualKey(), key->nativeModifiers(), QStringLiteral("."),
                  key->isAutoRepeat(), static_cast<quint16>(key->count()), key->device());
  QCoreApplication::sendEvent(watched, &point);
  event->setAccepted(point.isAccepted());
  return true;
}

}  // namespace korvex
