/*
 * Binds the first tab's controls by name and drives the repayment calculation. Calculate reads the
 * five inputs, passes them to CalcRepayment, and either returns the check message or writes the
 * four results through ShowResult, which shrinks the font to fit. DirectionChosen opens or closes
 * the float field to match the direction list, and TakeCarryOver fills the term and amount the
 * fund page found.
 */
#include "mortgage/repayment_page.h"

#include "mortgage/repayment.h"
#include "mortgage/result_label.h"

namespace korvex::mortgage {
namespace {

// qobject_cast gives nullptr for a missing name or a widget of another type. The page uses its
// pointers without checks, so every name must exist with the expected type.
template <typename T>
T* Named(const QHash<QString, QWidget*>& controls, const char* name) {
  return qobject_cast<T*>(controls.value(QString::fromLatin1(name)));
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

RepaymentPage::RepaymentPage(const QHash<QString, QWidget*>& controls)
    : years_(Named<QComboBox>(controls, "Combo_Years")),
      rate_(Named<QLineEdit>(controls, "T_lilv")),
      direction_(Named<QComboBox>(controls, "Combo_Youhui")),
      float_(Named<QLineEdit>(controls, "T_Fudong")),
      cash_(Named<QLineEdit>(controls, "T_Cash")),
      yg1_(Named<QLabel>(controls, "L_YG1")),
      lx1_(Named<QLabel>(controls, "L_LX1")),
      yg2_(Named<QLabel>(controls, "L_YG2")),
      lx2_(Named<QLabel>(controls, "L_LX2")) {}

std::optional<CheckMessage> RepaymentPage::Calculate() {
  // LoanTexts holds string_views into temporary std::strings that live until the end of this full
  // expression. That covers the CalcRepayment call, so no view may be kept after it.
  const auto outcome = CalcRepayment({.years = years_->currentText().toStdString(),
                                      .rate = rate_->text().toStdString(),
                                      .direction = direction_->currentText().toStdString(),
                                      .float_rate = float_->text().toStdString(),
                                      .amount = cash_->text().toStdString()});
  // A failed check touches no label, so the results of the last successful calculation stay shown.
  if (const auto* message = std::get_if<CheckMessage>(&outcome)) return *message;
  const auto& result = std::get<RepaymentResult>(outcome);
  ShowResult(*yg1_, Q(result.installment_payment));
  ShowResult(*lx1_, Q(result.installment_interest));
  ShowResult(*yg2_, Q(result.first_month_payment));
  ShowResult(*lx2_, Q(result.principal_interest));
  return std::nullopt;
}

void RepaymentPage::DirectionChosen() {
  // The empty item clears and disables the float field and moves the caret on to the amount. A
  // real direction enables the field and puts the caret in it.
  if (direction_->currentText().isEmpty()) {
    float_->clear();
    float_->setEnabled(false);
    cash_->setFocus(Qt::OtherFocusReason);
    return;
  }
  float_->setEnabled(true);
  float_->setFocus(Qt::OtherFocusReason);
}

void RepaymentPage::TakeCarryOver(const CarryOver& carry) {
  // findText gives -1 for a term the list lacks, and index -1 leaves the combo with no current
  // item.
  years_->setCurrentIndex(years_->findText(Q(carry.years_text)));
  cash_->setText(Q(carry.amount_text));
}

}  // namespace korvex::mortgage
