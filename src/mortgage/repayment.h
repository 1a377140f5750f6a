#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "mortgage/check_message.h"

namespace korvex::mortgage {

/// The float direction item that raises the base rate.
inline constexpr std::string_view kFloatUp = "上浮";
/// The float direction item that lowers the base rate.
inline constexpr std::string_view kFloatDown = "下浮";

/// What the first tab's fields hold: `Combo_Years`, `T_lilv`, `Combo_Youhui`, `T_Fudong` and
/// `T_Cash` (the amount in 万元).
struct LoanTexts {
  std::string_view years;
  std::string_view rate;
  std::string_view direction;
  std::string_view float_rate;
  std::string_view amount;
};

/// The four result captions of the first tab (`L_YG1`, `L_LX1`, `L_YG2`, `L_LX2`), in 元, each a
/// number text.
struct RepaymentResult {
  std::string installment_payment;   ///< equal installments: the monthly payment
  std::string installment_interest;  ///< equal installments: the total interest
  std::string first_month_payment;   ///< equal principal: the first month's payment
  std::string principal_interest;    ///< equal principal: the total interest

  bool operator==(const RepaymentResult&) const = default;
};

/// The repayments of the loan the first tab describes, or the message of the first input check
/// that fails.
std::variant<CheckMessage, RepaymentResult> CalcRepayment(const LoanTexts& texts);

}  // namespace korvex::mortgage
