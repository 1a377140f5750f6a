#pragma once

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <optional>

#include "mortgage/carry_over.h"
#include "mortgage/check_message.h"

namespace korvex::mortgage {

/// The first tab's page `Frame_YGLX`: reads its five inputs into the repayment calculation and
/// shows the four results.
class RepaymentPage {
 public:
  /// Takes the page's controls from the window's controls by name.
  explicit RepaymentPage(const QHash<QString, QWidget*>& controls);

  /// Runs the repayment calculation on the page's inputs and shows its results; the message that
  /// stopped it instead, with the results left as they were.
  std::optional<CheckMessage> Calculate();
  /// A float direction was chosen: a direction opens the float field and puts the caret in it,
  /// the empty item empties and closes it and puts the caret in the amount field.
  void DirectionChosen();
  /// Takes the term and the amount the fund page found; a term the list lacks chooses none.
  void TakeCarryOver(const CarryOver& carry);

 private:
  QComboBox* years_;
  QLineEdit* rate_;
  QComboBox* direction_;
  QLineEdit* float_;
  QLineEdit* cash_;
  QLabel* yg1_;
  QLabel* lx1_;
  QLabel* yg2_;
  QLabel* lx2_;
};

}  // namespace korvex::mortgage
