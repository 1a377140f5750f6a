#pragma once

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <optional>

#include "common/clock.h"
#include "mortgage/carry_over.h"
#include "mortgage/check_message.h"
#include "mortgage/fund_limit.h"

namespace korvex::mortgage {

/// The second tab's page `Frame_GJJ`: reads its six inputs into the fund calculation, shows the
/// two results and hands them to the first tab.
class FundPage {
 public:
  /// Takes the page's controls from the window's controls by name.
  explicit FundPage(const QHash<QString, QWidget*>& controls);

  /// Runs the fund calculation as of `today` and shows its results; the message that stopped it
  /// instead, with the results left as they were.
  std::optional<CheckMessage> Calculate(YearMonth today);
  /// Empties both results and disables `Cmd_JiSuan`: an input they came from has changed.
  void Clear();
  /// The term and amount the shown results hand to the first tab.
  CarryOver CarryOverResults() const;

 private:
  void Show(const FundResult& result);

  QLineEdit* birth_year_;
  QComboBox* birth_month_;
  QComboBox* sex_;
  QLineEdit* payment_;
  QLineEdit* ratio_;
  QLineEdit* ceiling_;
  QLabel* amount_;
  QLabel* term_;
  QPushButton* carry_over_;
};

}  // namespace korvex::mortgage
