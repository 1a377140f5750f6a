/*
 * Describes the mortgage window's controls in twips. The table holds a tab strip with two
 * overlapping frames, a tips box, the calculate button, a disclaimer and two links, then each
 * frame's captions, inputs and results. Small constexpr builders fill the fields each kind shares,
 * so a row states only what differs. Rows come in build order, each parent ahead of its children,
 * because `BuildHouseControls` finds parents by name among the rows already made. The table and
 * the two item lists are exposed as spans over static arrays.
 */
#include "mortgage/mortgage_layout.h"

namespace korvex::mortgage {
namespace {

using K = HouseControlKind;

// The two frames' names serve as the parent field of every row inside them.
constexpr std::string_view kYglx = "Frame_YGLX";
constexpr std::string_view kGjj = "Frame_GJJ";
constexpr std::string_view kNumberFont = "Tahoma";
// Result figures use this larger bold size so they stand out from the captions.
constexpr double kResultPoints = 21.75;

constexpr Colour kHighlight{"highlight"};
// The dark red used for both disclaimer texts.
constexpr Colour kDarkRed{{}, 0xC0, 0x00, 0x00};

// Loan terms 5 through 30 years, 26 items, as the texts `Combo_Years` offers.
constexpr std::string_view kTermItems[] = {"5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
                                           "14", "15", "16", "17", "18", "19", "20", "21", "22",
                                           "23", "24", "25", "26", "27", "28", "29", "30"};
// No leading zeros: `ReadBirthMonth` refuses a text starting with '0', so "01" would never read as
// a month.
constexpr std::string_view kMonthItems[] = {"1", "2", "3", "4",  "5",  "6",
                                            "7", "8", "9", "10", "11", "12"};

// The right-aligned captions of the second frame end just before their input column at 1740.
constexpr int kFundCaptionWidth = 1620;

// Number boxes use Tahoma, right-aligned like a calculator display. Passing false for `enabled`
// gives a box that starts disabled, as `T_Fudong` does.
constexpr HouseControl TextBox(std::string_view name, std::string_view parent, int left, int top,
                               int width, int height, bool enabled = true) {
  return {.name = name,
          .kind = K::TextBox,
          .parent = parent,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .font_family = kNumberFont,
          .color = kWindowTextColour,
          .right_aligned = true,
          .enabled = enabled};
}

// No height is given, so `TwipsPlace` takes it from the combo's size hint in the chosen font.
constexpr HouseControl Combo(std::string_view name, std::string_view parent, int left, int top,
                             int width, std::span<const std::string_view> items,
                             std::string_view font) {
  return {.name = name,
          .kind = K::Combo,
          .parent = parent,
          .left = left,
          .top = top,
          .width = width,
          .items = items,
          .font_family = font,
          .color = kWindowTextColour};
}

// Named, right-aligned and bold in the larger number font; the pages find them by these names, as
// `FundPage` does with `L_GJJ_JE` and `L_GJJ_NX`.
constexpr HouseControl Result(std::string_view name, std::string_view parent, int left, int top,
                              int width, int height, Colour colour) {
  return {.name = name,
          .parent = parent,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .font_family = kNumberFont,
          .font_points = kResultPoints,
          .bold = true,
          .color = colour,
          .right_aligned = true};
}

// Captions are unnamed and have no size, so their width and height come from the text and font;
// the colour defaults to button text.
constexpr HouseControl Caption(std::string_view parent, int left, int top, std::string_view text,
                               Colour colour = Colour{"buttontext"}) {
  return {.parent = parent, .left = left, .top = top, .caption = text, .color = colour};
}

// A fixed width lets the right-aligned texts end together: left 60 plus 1620 is 1680, which leaves
// 60 twips before the input column at 1740.
constexpr HouseControl FundCaption(int top, std::string_view text) {
  return {.parent = kGjj,
          .left = 60,
          .top = top,
          .width = kFundCaptionWidth,
          .caption = text,
          .right_aligned = true};
}

// Both links sit on one row at top 4740 on the window itself, in 9-point type, sized from their
// caption.
constexpr HouseControl Link(std::string_view name, int left, std::string_view text) {
  return {
      .name = name, .kind = K::Link, .left = left, .top = 4740, .caption = text, .font_points = 9};
}

// The frames have the window, not the tab strip, as parent and come after the strip. As later
// siblings they lie over its page area: the strip spans 120 to 6555 across, and the frames span
// 240 to 6435. Then come the tips box, the calculate button, the disclaimer and the links. After
// those come the first frame's rows and then the second's.
constexpr HouseControl kLayout[] = {
    {.name = "Tab_DK",
     .kind = K::TabStrip,
     .left = 120,
     .top = 120,
     .width = 6435,
     .height = 4455,
     .items = kTabCaptions},
    {.name = kYglx, .kind = K::Frame, .left = 240, .top = 480, .width = 6195, .height = 3975},
    // Placed where the first frame lies and hidden until its tab is chosen.
    {.name = kGjj,
     .kind = K::Frame,
     .left = 240,
     .top = 480,
     .width = 6195,
     .height = 3975,
     .visible = false},
    {.name = "Label1", .left = 6660, .top = 180, .caption = "按揭贷款小贴士:"},
    {.name = "T_TXT", .kind = K::TipsBox, .left = 6660, .top = 480, .width = 3375, .height = 4095},
    {.name = "Cmd_OK",
     .kind = K::Button,
     .left = 5280,
     .top = 4680,
     .width = 1275,
     .height = 435,
     .caption = "计算(&O)"},
    {.name = "Label19",
     .left = 120,
     .top = 4620,
     .width = 4875,
     .height = 615,
     .caption = "    计算结果仅供参考，实际发生额请以银行贷款合同或还款计划表记载为准。",
     .color = kDarkRed,
     .word_wrap = true},
    Link("L_Normal", 6780, "F1 = 标准计算器"),
    Link("L_BDS", 8400, "F2 = 表达式计算器"),

    // The first tab: term, rate and float, amount, and the results of both methods.
    Caption(kYglx, 180, 270, "贷款期限(年):"),
    Combo("Combo_Years", kYglx, 1500, 240, 1515, kTermItems, kNumberFont),
    Caption(kYglx, 3240, 270, "基准利率(%/年):"),
    TextBox("T_lilv", kYglx, 4860, 240, 1215, 375),
    Caption(kYglx, 180, 893, "利率浮动(%):"),
    Combo("Combo_Youhui", kYglx, 1500, 840, 975, kDirectionItems, "微软雅黑"),
    TextBox("T_Fudong", kYglx, 2460, 840, 555, 420, false),
    Caption(kYglx, 3240, 893, "贷款金额(万元):"),
    TextBox("T_Cash", kYglx, 4860, 870, 1215, 375),
    Caption(kYglx, 180, 1560, "等额本息还款方式 * * * * *", kHighlight),
    Caption(kYglx, 180, 2040, "您的月还款额约为:"),
    Result("L_YG1", kYglx, 120, 2340, 2715, 495, kDarkBlueColour),
    Caption(kYglx, 180, 3000, "期满时的利息约为:"),
    Result("L_LX1", kYglx, 120, 3300, 2715, 495, kRedColour),
    Caption(kYglx, 3240, 1560, "等额本金还款方式 * * * * *", kHighlight),
    Caption(kYglx, 3240, 2040, "您的首月还款额约为:"),
    Result("L_YG2", kYglx, 3180, 2340, 2715, 495, kDarkBlueColour),
    Caption(kYglx, 3240, 3000, "期满时的利息约为:"),
    Result("L_LX2", kYglx, 3180, 3300, 2715, 495, kRedColour),

    // The second tab: the borrower and the fund, its two results and the carry-over button.
    FundCaption(270, "出生年月:"),
    TextBox("T_AgeYear", kGjj, 1740, 240, 975, 375),
    Combo("Combo_AgeMonth", kGjj, 2820, 240, 915, kMonthItems, kNumberFont),
    FundCaption(893, "性    别:"),
    Combo("Combo_Sex", kGjj, 1740, 840, 1995, kSexItems, "微软雅黑"),
    FundCaption(1470, "月汇缴额(元):"),
    TextBox("T_Pay", kGjj, 1740, 1440, 1995, 375),
    FundCaption(2070, "缴存比例(%):"),
    TextBox("T_Percent", kGjj, 1740, 2040, 1995, 375),
    FundCaption(2670, "可贷上限(万元):"),
    TextBox("T_Top", kGjj, 1740, 2640, 1995, 375),
    // The unit follows the ceiling box; at the box's own column it would cover the typed figure.
    Caption(kGjj, 3840, 2700, "万元"),
    Caption(kGjj, 4080, 300, "最高可贷金额约为:"),
    Result("L_GJJ_JE", kGjj, 4260, 720, 1395, 555, kRedColour),
    Caption(kGjj, 4080, 1620, "最高可贷年限约为:"),
    Result("L_GJJ_NX", kGjj, 4260, 2040, 1395, 555, kDarkBlueColour),
    Caption(kGjj, 180, 3480, "以上信息请以公积金缴存单记载为准。", kDarkRed),
    {.name = "Cmd_JiSuan",
     .kind = K::Button,
     .parent = kGjj,
     .left = 3960,
     .top = 3300,
     .width = 1995,
     .height = 435,
     .caption = "算算月供额及利息",
     .enabled = false},
};

}  // namespace

// The spans view static constexpr arrays, so they stay valid for the whole run of the program.
std::span<const HouseControl> HouseLayout() { return kLayout; }
// The same arrays the `Combo_Years` and `Combo_AgeMonth` rows were given.
std::span<const std::string_view> TermItems() { return kTermItems; }
std::span<const std::string_view> MonthItems() { return kMonthItems; }

}  // namespace korvex::mortgage
