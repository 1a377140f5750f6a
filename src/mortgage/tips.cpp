/*
 * Builds the tips pieces from twelve fixed paragraphs and picks which pieces to join for each user
 * event. TipsText only concatenates the pieces FillTips made, and each text starts with the indent
 * at index 0.
 */
#include "mortgage/tips.h"

#include <initializer_list>

namespace korvex::mortgage {
namespace {

constexpr const char* kBreak = "\r\n";
constexpr const char* kIndent = "    ";

constexpr const char* kParagraphs[] = {
    "Korvex按揭贷款计算器，可以帮您简单的算出您的贷款数额在一定期限内每月的还款金额，方便您安排自"
    "己的还款计划。",
    "这里为您计算的月还款额和应付利息只作为一个参考值，最终具体的数额请以银行的抵押贷款合同文本记载"
    "为准。",
    "办理按揭贷款，一般需要您携带借款人及其将要购买房产的共有权人的身份证、户口簿（完整的户口簿，不"
    "要只带自己的那张活页）、结婚证（若未婚、离异、丧偶的，还应提供当地民政部门出具的未婚证明为准）"
    "、收入证明（若借款人为私营业主的，最好携带自己名下企业的营业执照副本）、借款人名下任一银行半年"
    "内的现金流水，可以是银行的对账单，也可以是存折的复印件。以上资料根据地区以及承办银行的不同，可"
    "能有所差异，请以最终承办银行要求为准。",
    "按揭贷款还款一般有两种方式。",
    "等额本息还款方式：本金逐月递增，利息逐月递减，月还款数不变。即借款人每月按相等的金额偿还贷款本"
    "息，其中每月贷款利息按月初剩余贷款本金计算并逐月结清。",
    "等额本金还款方式：本金保持相同，利息逐月递减，月还款数递减。适合于有计划提前还贷。即借款人每月"
    "按相等的金额（贷款金额/贷款月数）偿还贷款本金，每月贷款利息按月初剩余贷款本金计算并逐月结清，"
    "两者合计即为每月的还款额。",
    "按照整个还款期计算，等额本金还款法支付的利息略多于等额本息还款法，但还款初期压力较大。",
    "根据当时不同的政策和贷款方式，有时银行办理按揭贷款时会在现行基准利率上进行浮动。具体浮动量请咨"
    "询承办银行。",
    "按照目前的政策，贷款申请人有不良信用记录（包括各种商业贷款、信用卡、助学贷款出现逾期，即不按时"
    "还钱的情况。）连续3次或累计6次，就有可能对您的贷款申请造成负面影响。如果您不清楚您目前的信用状"
    "况，可本人持身份证至当地中国人民银行分行申请个人征信查询。注意，贷款申请人有配偶的，两人均需信"
    "用状况良好。",
    "基准利率是中国人民银行公布的相应贷款类别现行的利率，各商业银行一般会根据自己的实际情况或相应政"
    "策进行相应的浮动。具体浮动如果您已经清楚您将要贷款的银行利率，可以直接在这里填写。",
    "银行贷款一般不会发放给太年轻（20周岁以下）或较年长者（男性60周岁，或女性55周岁）。所以如果您输"
    "入的年龄在此范围内，程序会以您输入的出生年月不正确来提醒您。",
    "公积金贷款，根据目前的政策，一般需要您的公积金缴存时间达到6个月以上。外地的公积金是不可以在本"
    "地"
    "申请贷款的。",
};

// Paragraph `number` (1 to 12) as the tips quote it.
std::string Paragraph(int number) { return kParagraphs[number - 1]; }

// Paragraphs that continue a tip: each on a line of its own, indented.
std::string Continued(std::initializer_list<int> numbers) {
  std::string text;
  // Each paragraph is preceded by CR LF and the indent, so a continued piece reads as new indented
  // lines after whatever piece comes before it.
  for (int number : numbers) text += kBreak + std::string(kIndent) + Paragraph(number);
  return text;
}

}  // namespace

TipsArray FillTips() {
  // Index 1 is paragraph 1 with paragraphs 2 and 3 on new lines. Indexes 3 and 5 to 7 start
  // without a break, so each of them goes right after the indent.
  return {
      kIndent,
      Paragraph(1) + Continued({2, 3}),
      Continued({4, 5, 6, 7}),
      Paragraph(8),
      Continued({9}),
      Paragraph(10),
      Paragraph(11),
      Paragraph(12),
  };
}

std::string TipsText(const TipsArray& tips, TipEvent event) {
  auto join = [&tips](std::initializer_list<int> indexes) {
    std::string text;
    for (int index : indexes) text += tips[static_cast<std::size_t>(index)];
    return text;
  };
  switch (event) {
    case TipEvent::WindowOpens:
    case TipEvent::FrameBackground:
    case TipEvent::FirstTabChosen:
      // For example, indexes 0, 1, 2 and 4 give the indent, then paragraphs 1 to 7 each on its own
      // line, then paragraph 9; paragraph 8 is left out.
      return join({0, 1, 2, 4});
    case TipEvent::WindowBackground:
      return join({0, 1, 2});
    case TipEvent::SecondTabChosen:
      return join({0, 7});
    case TipEvent::RateFocused:
      return join({0, 5});
    case TipEvent::FloatFocused:
      return join({0, 3});
    case TipEvent::BirthYearFocused:
      return join({0, 6});
  }
  // Reached only for a value outside the named events, and gives the default text.
  return join({0, 1, 2, 4});
}

}  // namespace korvex::mortgage
