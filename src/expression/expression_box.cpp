#include "expression/expression_box.h"

#include <QKeyEvent>
#include <limits>

namespace korvex::expression {

ExpressionBox::ExpressionBox(QWidget* parent) : QLineEdit(parent) {
  // An expression has no length limit of its own; a pasted one must not be cut short silently.
  setMaxLength(std::numeric_limits<int>::max());
}

void ExpressionBox::focusOutEvent(QFocusEvent* event) {
  const int start = selectionStart();
  const int length = selectedText().size();
  const int caret = cursorPosition();
  QLineEdit::focusOutEvent(event);
  // The line edit drops its selection when a pad button takes the focus; the pad replaces it.
  if (length > 0 && !hasSelectedText()) {
    if (caret == start)
      setSelection(start + length, -length);
    else
      setSelection(start, length);
  }
}

void ExpressionBox::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Enter types a line feed and Alt+Enter types nothing, so only these two give the Enter
  // character.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (enter && plain) emit enterTyped();
  QLineEdit::keyPressEvent(event);
}

}  // namespace korvex::expression
