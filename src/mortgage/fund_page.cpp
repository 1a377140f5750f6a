/*
 * Connects the fund tab's widgets to `CalcFundLimit`. `Calculate` copies the six inputs' texts
 * into `FundTexts` and passes them on with the month. It then either returns the check message or
 * writes the result into the two labels and the carry-over button. `Clear` writes the empty result
 * the same way, and `CarryOverResults` reads the shown label texts back out.
 */
#include "mortgage/fund_page.h"

#include "mortgage/result_label.h"

namespace korvex::mortgage {
namespace {

template <typename T>
T* Named(const QHash<QString, QWidget*>& controls, const char* name) {
  // `qobject_cast` gives null both for a name absent from the map and for a widget of another
  // type.
  return qobject_cast<T*>(controls.value(QString::fromLatin1(name)));
}

}  // namespace

FundPage::FundPage(const QHash<QString, QWidget*>& controls)
    : birth_year_(Named<QLineEdit>(controls, "T_AgeYear")),
      birth_month_(Named<QComboBox>(controls, "Combo_AgeMonth")),
      sex_(Named<QComboBox>(controls, "Combo_Sex")),
      payment_(Named<QLineEdit>(controls, "T_Pay")),
      ratio_(Named<QLineEdit>(controls, "T_Percent")),
      ceiling_(Named<QLineEdit>(controls, "T_Top")),
      amount_(Named<QLabel>(controls, "L_GJJ_JE")),
      term_(Named<QLabel>(controls, "L_GJJ_NX")),
      carry_over_(Named<QPushButton>(controls, "Cmd_JiSuan")) {}

std::optional<CheckMessage> FundPage::Calculate(YearMonth today) {
  // The `std::string` temporaries the views point into last until the end of this full expression,
  // which covers the whole call; the returned `FundResult` holds its own strings.
  const auto outcome = CalcFundLimit({.birth_year = birth_year_->text().toStdString(),
                                      .birth_month = birth_month_->currentText().toStdString(),
                                      .sex = sex_->currentText().toStdString(),
                                      .payment = payment_->text().toStdString(),
                                      .ratio = ratio_->text().toStdString(),
                                      .ceiling = ceiling_->text().toStdString()},
                                     today);
  // Nothing is shown on a message, so the labels keep whatever results they held before.
  if (const auto* message = std::get_if<CheckMessage>(&outcome)) return *message;
  Show(std::get<FundResult>(outcome));
  return std::nullopt;
}

void FundPage::Clear() { Show(ClearFundResult()); }

CarryOver FundPage::CarryOverResults() const {
  // What is carried over is what the labels show, unit suffixes "万" and "年" included.
  return CarryOverToRepayment(term_->text().toStdString(), amount_->text().toStdString());
}

void FundPage::Show(const FundResult& result) {
  ShowResult(*amount_, QString::fromStdString(result.highest_amount));
  ShowResult(*term_, QString::fromStdString(result.longest_term));
  carry_over_->setEnabled(result.carry_over_enabled);
}

}  // namespace korvex::mortgage
