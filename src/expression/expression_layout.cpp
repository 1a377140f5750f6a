/*
 * Describes the expression window as data for the window code to build from: one table for the
 * captions, check box, text box, result caption, button and links, and one table for the 24 pad
 * buttons. Each pad button's place comes from its row and column in two twip tables. It also
 * records what each button does: insert a text at the caret, or clear the box. Both tables live
 * for the whole run, so the spans the two accessors return never dangle.
 */
#include "expression/expression_layout.h"

#include <array>

namespace korvex::expression {
namespace {

using K = WidgetKind;

// Every caption, the check box, the button and the two links share this family and size through
// Caption.
constexpr std::string_view kYaHei = "微软雅黑";
constexpr double kCaptionPoints = 9.75;

// The links turn red under the mouse, like the mortgage window's.
constexpr ControlDescription Caption(std::string_view name, WidgetKind kind, int left, int top,
                                     int width, int height, std::string_view caption) {
  // Gives every caption a button-text colour on a button-face background and a caption that
  // shrinks to fit. Only a Link gets a hover colour; other kinds get none.
  return {.kind = kind,
          .name = name,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .caption = caption,
          .font_family = kYaHei,
          .font_points = kCaptionPoints,
          .color = kButtonTextColour,
          .back = kButtonFaceColour,
          .hover = kind == K::Link ? std::optional(kRedColour) : std::nullopt,
          .fit_caption = true};
}

// The result caption L_BDS leaves kind at its default, Label, and is the only entry here in Tahoma
// 18 bold dark blue. T_BDS is the only text box, white with window-text colour.
constexpr ControlDescription kLayout[] = {
    Caption("Label3", K::Label, 120, 120, 4455, 255, "在下框中输入表达式，按回车或点击计算按钮："),
    Caption("C_AutoCopy", K::CheckBox, 4980, 120, 1515, 255, "自动复制结果"),
    {.kind = K::TextBox,
     .name = "T_BDS",
     .left = 120,
     .top = 480,
     .width = 6375,
     .height = 405,
     .font_family = "Tahoma",
     .font_points = 12,
     .color = kWindowTextColour,
     .back = kWhiteColour},
    Caption("Label4", K::Label, 120, 1080, 1095, 255, "计算结果："),
    {.name = "L_BDS",
     .left = 1200,
     .top = 960,
     .width = 3975,
     .height = 495,
     .font_family = "Tahoma",
     .font_points = 18,
     .bold = true,
     .color = kDarkBlueColour,
     .back = kButtonFaceColour,
     .fit_caption = true},
    Caption("Cmd_BDS", K::Button, 5400, 1005, 1095, 405, "计算"),
    Caption("L_Normal", K::Link, 120, 4500, 1515, 255, "F1 = 标准计算器"),
    Caption("L_House", K::Link, 1800, 4500, 1755, 255, "F7 = 按揭贷款计算器"),
};

// Four rows and six columns; the wider gap between the fourth and the fifth column parts the
// digits and the four operators from the rest.
constexpr int kRowTop[] = {1560, 2280, 3000, 3720};
// Columns 0 to 3 step by 960 twips, leaving 105 twips between 855-twip buttons. Column 4 starts at
// 4680, 825 twips after the fourth button ends at 3855.
constexpr int kColumnLeft[] = {120, 1080, 2040, 3000, 4680, 5640};
// Digits, the four operators and the minus sign use the larger size; "^", the parentheses, AC and
// the function names use the smaller one.
constexpr double kDigitPoints = 18;
constexpr double kWordPoints = 15.75;

// Turns a row and column into twips, e.g. row 0, column 4 gives left 4680 and top 1560. Every key
// built here inserts text; only kClearAll clears.
constexpr PadKey Key(std::string_view name, int row, int column, std::string_view caption,
                     std::string_view inserts, double points, std::string_view tooltip = {}) {
  return {name,   kColumnLeft[column], kRowTop[row], caption, tooltip,
          points, PadAction::Insert,   inserts};
}

// Sits at row 3, column 4 in the order of the pad; its tooltip names Esc, which the window turns
// into a click on it.
constexpr PadKey kClearAll{"Cmd_CleanAll",     kColumnLeft[4], kRowTop[3],          "AC",
                           "全部清除 （Esc）", kWordPoints,    PadAction::ClearAll, {}};

// The function keys insert their name with empty parentheses, e.g. "sin()".
constexpr std::array kPad{
    Key("Cmd_1", 0, 0, "1", "1", kDigitPoints),
    Key("Cmd_2", 0, 1, "2", "2", kDigitPoints),
    Key("Cmd_3", 0, 2, "3", "3", kDigitPoints),
    Key("Cmd_Jia", 0, 3, "＋", "+", kDigitPoints, "加"),
    Key("Cmd_mi", 0, 4, "^", "^", kWordPoints),
    Key("Cmd_sin", 0, 5, "sin", "sin()", kWordPoints, "正弦"),
    Key("Cmd_4", 1, 0, "4", "4", kDigitPoints),
    Key("Cmd_5", 1, 1, "5", "5", kDigitPoints),
    Key("Cmd_6", 1, 2, "6", "6", kDigitPoints),
    Key("Cmd_Jian", 1, 3, "－", "-", kDigitPoints, "减"),
    Key("Cmd_lk", 1, 4, "(", "(", kWordPoints),
    Key("Cmd_cos", 1, 5, "cos", "cos()", kWordPoints),
    Key("Cmd_7", 2, 0, "7", "7", kDigitPoints),
    Key("Cmd_8", 2, 1, "8", "8", kDigitPoints),
    Key("Cmd_9", 2, 2, "9", "9", kDigitPoints),
    Key("Cmd_Chen", 2, 3, "*", "*", kDigitPoints, "乘以 （*）"),
    Key("Cmd_rk", 2, 4, ")", ")", kWordPoints),
    Key("Cmd_tan", 2, 5, "tan", "tan()", kWordPoints),
    Key("Cmd_fu", 3, 0, "-", "-", kDigitPoints),
    Key("Cmd_0", 3, 1, "0", "0", kDigitPoints),
    Key("Cmd_dot", 3, 2, ".", ".", kDigitPoints),
    Key("Cmd_Chu", 3, 3, "/", "/", kDigitPoints, "除以 （/）"),
    kClearAll,
    Key("Cmd_log", 3, 5, "log", "log()", kWordPoints),
};

}  // namespace

// Back to front, in the order the window builds and stacks them.
std::span<const ControlDescription> ExpressionWindowLayout() { return kLayout; }

std::span<const PadKey> PadLayout() { return kPad; }

}  // namespace korvex::expression
