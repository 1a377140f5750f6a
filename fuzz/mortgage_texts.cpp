/*
 * Cuts the fuzz bytes into thirteen input texts and runs three calculations on them. The repayment
 * calculation gets the first five, and the fund-limit calculation gets the next six along with a
 * year and month read from the last two. A fund result is then carried over into a second
 * repayment run. Every outcome must be either a message with a text and a title or result texts
 * shaped like numbers. The first failed check returns false.
 */
#include "mortgage_texts.h"

#include <array>
#include <charconv>
#include <string>
#include <variant>

#include "mortgage/carry_over.h"
#include "mortgage/fund_limit.h"
#include "mortgage/repayment.h"
#include "mortgage/term_choices.h"

namespace korvex::mortgage {
namespace {

// Five repayment texts, six fund texts, then the year and the month.
constexpr std::size_t kFieldCount = 13;

// Cuts at each '\n'; fields past the end of the data stay empty, and anything after the thirteenth
// newline is dropped. For example, "a\n\nb" gives "a", "", "b" and ten empty fields.
std::array<std::string_view, kFieldCount> SplitFields(std::string_view data) {
  std::array<std::string_view, kFieldCount> fields{};
  for (std::size_t i = 0; i < kFieldCount && !data.empty(); ++i) {
    const std::size_t end = data.find('\n');
    fields[i] = data.substr(0, end);
    // Without a further newline the piece just taken was the last one.
    data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
  }
  return fields;
}

// A field that is no whole number keeps the fallback, and every int is a date the clock may give.
int ReadInt(std::string_view text, int fallback) {
  int value = fallback;
  // from_chars leaves the fallback in place on a non-number or an out-of-range number, and reads
  // only a leading number, so "12x" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// A number text as the results show it: digits, optionally with "-", "." and an "E" exponent.
bool IsNumberText(std::string_view text) {
  // A lone "-" or a text starting with '.' or 'E' fails the first-character test.
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() && text.front() >= '0' && text.front() <= '9' &&
         text.find_first_not_of("0123456789.E+-") == std::string_view::npos;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  // The size test is strict, so a text that is only the tail, such as "万" alone, does not count.
  return text.size() > tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool IsWellFormed(const CheckMessage& message) {
  return !message.text.empty() && !message.title.empty();
}

bool IsWellFormed(const std::variant<CheckMessage, RepaymentResult>& outcome) {
  if (const auto* message = std::get_if<CheckMessage>(&outcome)) return IsWellFormed(*message);
  const auto& r = std::get<RepaymentResult>(outcome);
  return IsNumberText(r.installment_payment) && IsNumberText(r.installment_interest) &&
         IsNumberText(r.first_month_payment) && IsNumberText(r.principal_interest);
}

}  // namespace

bool FuzzMortgageTexts(std::string_view data) {
  const auto f = SplitFields(data);

  if (!IsWellFormed(CalcRepayment({f[0], f[1], f[2], f[3], f[4]}))) return false;

  // A missing or non-numeric year or month falls back to 2012 or 9.
  const YearMonth today{ReadInt(f[11], 2012), ReadInt(f[12], 9)};
  const auto fund = CalcFundLimit({f[5], f[6], f[7], f[8], f[9], f[10]}, today);
  // A fund message ends the run: there is nothing to carry over.
  if (const auto* message = std::get_if<CheckMessage>(&fund)) return IsWellFormed(*message);
  const auto& result = std::get<FundResult>(fund);
  if (!result.carry_over_enabled || !EndsWith(result.highest_amount, "万") ||
      !EndsWith(result.longest_term, "年"))
    return false;

  const CarryOver carried = CarryOverToRepayment(result.longest_term, result.highest_amount);
  // An empty years text is allowed through; any other years text must be a valid term choice.
  if (!carried.years_text.empty() && !ReadTermChoice(carried.years_text)) return false;
  // The carried years and amount fill the first and last fields; "6" and two empty texts fill the
  // rest.
  return IsWellFormed(CalcRepayment({carried.years_text, "6", "", "", carried.amount_text}));
}

}  // namespace korvex::mortgage
