#include "repayment.h"

#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "common/rounding.h"
#include "mortgage/control_names.h"
#include "mortgage/number_reading.h"
#include "mortgage/term_choices.h"

namespace korvex::mortgage {
namespace {

constexpr std::string_view kChooseTerm = "请选择贷款期限。";
constexpr std::string_view kEnterRate =
    "请输入相应贷款的现行央行基准利率。请注意是基准利率，并注意是商业贷款还是公积金贷款。"
    "\r\n\r\n"
    "如果银行给您的利率有浮动，请在利率浮动里输入相应的浮动额。";
constexpr std::string_view kBadRate = "您输入的基准利率似乎不正确，请检查后重新输入。";
constexpr std::string_view kEnterAmount = "请输入贷款金额。";
constexpr std::string_view kBadAmount = "您输入的贷款金额似乎不正确，请检查后重新输入。";
constexpr std::string_view kBadFloat = "您输入的利率浮动似乎不正确，请检查后重新输入。";

// Below this, B - 1 of the annuity formula is so close to 0 that subtracting 1 from B would
// cost most of its digits (a rate of 1E-12 % would give a payment several percent too high).
constexpr double kSmallGrowth = 1e-4;

// Each result to the fen, as a number text; empty for a figure beyond the double range.
std::string ToResultText(double value) { return FormatNumberText(RoundToPlaces(value, 2)); }

// x / log1p(x) and x / expm1(x), both 1 at 0, stay exact for the tiniest x, where the product
// r × P or the growth B - 1 would lose its digits to underflow.
double OverLog1p(double x) {
  const double l = std::log1p(x);
  return l == 0 ? 1.0 : x / l;
}
double OverExpm1(double x) {
  const double e = std::expm1(x);
  return e == 0 ? 1.0 : x / e;
}

// The equal-installment payment M = (B × A) ÷ (B - 1) with A = r × P and B = (1 + r)^n.
double AnnuityPayment(double r, double P, double n) {
  const double A = r * P;
  const double B = std::pow(1 + r, n);
  if (B - 1 < kSmallGrowth) {
    // A loan without interest (r = 0) repays P ÷ n a month; near it, the same formula rewritten
    // as B × P ÷ n × (r ÷ ln(1 + r)) × (u ÷ (e^u - 1)) with u = n × ln(1 + r) keeps its digits.
    return B * P / n * OverLog1p(r) * OverExpm1(n * std::log1p(r));
  }
  // For a rate so high that B × A leaves the double range, B ÷ (B - 1) is 1 to double precision.
  if (!std::isfinite(B * A)) return A / (1 - 1 / B);
  return (B * A) / (B - 1);
}

// A loan whose inputs passed every check.
struct Loan {
  double years = 0;
  double r = 0;  // MonthRate, the float applied
  double P = 0;  // 元
};

std::variant<CheckMessage, Loan> ReadLoan(const LoanTexts& texts) {
  // The term comes from a fixed list; any text it does not hold is no choice at all.
  const std::optional<int> term = ReadTermChoice(texts.years);
  if (!term) return Reminder(kChooseTerm, kComboYears);
  if (texts.rate.empty()) return Reminder(kEnterRate, kTLilv);
  if (!IsRateText(texts.rate)) return CriticalError(kBadRate);
  // "." alone passes the character check but is no number; nor is one beyond the double range.
  const std::optional<double> rate = ParseDecimal(texts.rate);
  if (!rate) return CriticalError(kBadRate);
  if (texts.amount.empty()) return Reminder(kEnterAmount, kTCash);
  if (!IsDigitsOnly(texts.amount)) return CriticalError(kBadAmount);
  const std::optional<double> amount = ParseDecimal(texts.amount);
  if (!amount || !std::isfinite(*amount * 10000)) return CriticalError(kBadAmount);

  double MonthRate = (*rate / 100) / 12;
  const bool up = texts.direction == kFloatUp;
  const bool down = texts.direction == kFloatDown;
  if (up || down) {
    // The float field is free text once a direction is chosen; it must be a plain number, and
    // "下浮" cannot take the rate below zero, where the loan would earn the borrower interest.
    const std::optional<double> f = ParseDecimal(texts.float_rate);
    if (!f || (down && *f > 100)) return CriticalError(kBadFloat);
    MonthRate = up ? (1 + *f / 100) * MonthRate : (1 - *f / 100) * MonthRate;
    if (!std::isfinite(MonthRate)) return CriticalError(kBadFloat);
  }
  return Loan{static_cast<double>(*term), MonthRate, *amount * 10000};
}

RepaymentResult Repay(const Loan& loan) {
  const double years = loan.years;
  const double r = loan.r;
  const double P = loan.P;
  const double n = years * 12;

  double Payment = AnnuityPayment(r, P, n);
  double Interest = r == 0 ? 0.0 : 12 * (years * Payment) - P;
  RepaymentResult result;
  result.installment_payment = ToResultText(Payment);
  result.installment_interest = ToResultText(Interest);

  Payment = r * P + P / n;
  // The principal repaid each month in whole 元, held as a whole-valued double so that no loan
  // the amount field can hold is too large for it.
  const double m = RoundToWhole(P / n);
  Interest = 0;
  double remaining = P;
  for (double k = n; k > 0; k = k - 1) {
    Interest = Interest + r * remaining;
    remaining = remaining - m;
  }
  result.first_month_payment = ToResultText(Payment);
  result.principal_interest = ToResultText(Interest);
  return result;
}

}  // namespace

std::variant<CheckMessage, RepaymentResult> CalcRepayment(const LoanTexts& texts) {
  const auto loan = ReadLoan(texts);
  if (const auto* message = std::get_if<CheckMessage>(&loan)) return *message;
  RepaymentResult result = Repay(std::get<Loan>(loan));
  // A loan whose figures leave the double range has no number to show; its amount is too large
  // to be repaid at this rate.
  for (const std::string* text : {&result.installment_payment, &result.installment_interest,
                                  &result.first_month_payment, &result.principal_interest})
    if (text->empty()) return CriticalError(kBadAmount);
  return result;
}

}  // namespace korvex::mortgage
