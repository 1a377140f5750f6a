/*
 * Checks that the fund-limit captions handed to the repayment tab become its term and amount
 * texts. The unit character is dropped and the amount is kept as typed, leading zeros included. A
 * term too short for the repayment term list becomes empty. The carried texts are then fed to
 * CalcRepayment as if the user had typed them.
 */
#include "mortgage/carry_over.h"

#include <gtest/gtest.h>

#include <variant>

#include "mortgage/fund_limit.h"
#include "mortgage/repayment.h"

namespace korvex::mortgage {
namespace {

TEST(MortgageCarryOver, HandsTermAndAmountToTheFirstTab) {
  const struct {
    const char* term_caption;
    const char* amount_caption;
    CarryOver out;
  } cases[] = {
      {"27年", "60万", {"27", "60"}},
      {"30年", "060万", {"30", "060"}},
      {"5年", "14万", {"5", "14"}},
      // Shorter than the term list: no term is chosen rather than a wrong one.
      {"4年", "11万", {"", "11"}},
      {"1年", "3万", {"", "3"}},
  };
  for (const auto& c : cases) {
    // The term caption names the failing row, since every row runs through the same loop.
    SCOPED_TRACE(c.term_caption);
    EXPECT_EQ(CarryOverToRepayment(c.term_caption, c.amount_caption), c.out);
  }
}

TEST(MortgageCarryOver, FirstTabComputesWhatWasCarried) {
  const auto fund = CalcFundLimit({"1980", "11", "男", "1000", "10", "80"}, {2012, 9});
  const FundResult& found = std::get<FundResult>(fund);
  // For this birth date as of September 2012 the fund result is 76万 over 28年, so the carried texts
  // must give the same repayment as typing 28 and 76 by hand.
  const CarryOver carried = CarryOverToRepayment(found.longest_term, found.highest_amount);
  const auto repayment = CalcRepayment({carried.years_text, "4.5", "", "", carried.amount_text});
  ASSERT_TRUE(std::holds_alternative<RepaymentResult>(repayment));
  EXPECT_EQ(repayment, CalcRepayment({"28", "4.5", "", "", "76"}));

  // A term too short for the list leaves the first tab asking for one.
  const auto short_fund = CalcFundLimit({"1954", "1", "男", "1000", "10", "80"}, {2012, 9});
  const FundResult& short_found = std::get<FundResult>(short_fund);
  const CarryOver short_carried =
      CarryOverToRepayment(short_found.longest_term, short_found.highest_amount);
  // Born January 1954, the fund term is 1年, which the list lacks. The carried term is empty, so
  // CalcRepayment answers with the message that focuses the term list instead of a result.
  const auto asked =
      CalcRepayment({short_carried.years_text, "4.5", "", "", short_carried.amount_text});
  ASSERT_TRUE(std::holds_alternative<CheckMessage>(asked));
  EXPECT_EQ(std::get<CheckMessage>(asked).focus, "Combo_Years");
}

}  // namespace
}  // namespace korvex::mortgage
