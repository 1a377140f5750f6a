#pragma once

#include <QLineEdit>

namespace korvex::expression {

/// The one-line box `T_BDS`: keeps its caret and selection while another control has the focus,
/// so the pad types where the user left off, and reports the Enter character typed into it.
class ExpressionBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit ExpressionBox(QWidget* parent);

 signals:
  /// Enter was typed; the key goes on to the box afterwards.
  void enterTyped();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace korvex::expression
