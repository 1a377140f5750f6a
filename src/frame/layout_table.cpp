/*
 * Holds the main window's controls as one compile-time table, listed back to front, with places
 * and sizes in twips. Small constexpr builders fill in the settings that each kind of control
 * shares, such as the toolbar row or the key grid, so each table entry gives only what differs.
 * MainWindowLayout hands out a span over that table, which lives for the whole program.
 */
#include "frame/layout_table.h"

namespace korvex::mainwindow {
namespace {

using K = WidgetKind;
// Colour of T_ShowB's text; kBlue below colours T_Show, and kNone is Shape3's back.
constexpr Colour kNavy{{}, 0, 0, 128};
constexpr Colour kBlue{{}, 0, 0, 255};
constexpr Colour kNone{};

// A plain strip in the button-face colour; presses on it do not count as presses on the window.
constexpr ControlDescription Strip(std::string_view name, int l, int t, int w, int h,
                                   bool visible) {
  // Used for the three docking strips Pic_shang, Pic_zuo and Pic_you, and also for Pic_ZheDang and
  // Pic_xia.
  return {.kind = K::Fill,
          .name = name,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .back = kButtonFaceColour,
          .visible = visible};
}

constexpr ControlDescription Tool(std::string_view name, int left, std::string_view tip,
                                  int picture, bool visible = true) {
  // Every tool picture sits on one row at top 1500 and is 480 square. From 3840 on they stand 600
  // apart, which leaves 120 twips between neighbours.
  return {.kind = K::Picture,
          .name = name,
          .left = left,
          .top = 1500,
          .width = 480,
          .height = 480,
          .tooltip = tip,
          .back = kButtonFaceColour,
          .link_pointer = true,
          .picture = picture,
          .visible = visible};
}

constexpr ControlDescription Title(std::string_view name, int left, int picture) {
  // Title buttons set no top, so they take the ControlDescription default. At lefts 6540, 7020 and
  // 7500 they stand 480 apart, 15 twips more than their width.
  return {.kind = K::Picture,
          .name = name,
          .left = left,
          .width = 465,
          .height = 255,
          .back = kButtonFaceColour,
          .picture = picture};
}

// The display boxes only show what the logic writes: read-only, without a menu.
constexpr ControlDescription Box(std::string_view name, int l, int t, int w, int h,
                                 std::string_view tip, std::string_view font, double points,
                                 bool bold, Colour color, Colour back, bool framed, TextAlign align,
                                 bool visible = true) {
  // Apart from the place, callers choose the font, colours, frame, alignment and visibility;
  // T_Sign is the only box hidden at the start.
  return {.kind = K::TextBox,
          .name = name,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .tooltip = tip,
          .font_family = font,
          .font_points = points,
          .bold = bold,
          .color = color,
          .back = back,
          .align = align,
          .read_only = true,
          .framed = framed,
          .context_menu = false,
          .visible = visible};
}

constexpr ControlDescription Caption(std::string_view name, int left, int width,
                                     std::string_view caption) {
  // No kind is set, so a caption takes the default kind. Its top of 2250 and height of 240 put its
  // middle at 2370, close to the middle (about 2362) of a combo at top 2175 that is 375 high.
  return {.name = name,
          .left = left,
          .top = 2250,
          .width = width,
          .height = 240,
          .caption = caption,
          .font_family = "微软雅黑",
          .font_points = 9,
          .color = kButtonTextColour,
          .back = kButtonFaceColour,
          .fit_caption = true};
}

constexpr ControlDescription Combo(std::string_view name, int left, int width,
                                   std::span<const std::string_view> items) {
  // The items span must point to storage that outlives the table; kCutItemList and kDotItemList
  // are namespace-scope constexpr arrays.
  return {.kind = K::Combo,
          .name = name,
          .left = left,
          .top = 2175,
          .width = width,
          .height = 375,
          .items = items,
          .font_family = "微软雅黑",
          .font_points = 9,
          .color = kWindowTextColour,
          .back = kWhiteColour};
}

// The key grid: rows at 2640, 3360, 4080, 4800; columns at 120, 1260, ... 6960.
constexpr int kRowTop[] = {2640, 3360, 4080, 4800};
// Columns lie 1140 apart and rows 720 apart. Keys 1035 wide and 615 high leave 105 twips between
// neighbours, and the last column ends at 6960 + 1035 = 7995, inside the 8115-wide window.
constexpr int kColumnLeft[] = {120, 1260, 2400, 3540, 4680, 5820, 6960};
// Font sizes in points for the digit and operator keys, the backspace arrow and the keys with text
// captions.
constexpr double kDigitFont = 21.75;
constexpr double kArrowFont = 36;
constexpr double kOtherFont = 15.75;

// The keys leave the keyboard focus where it is: the window's key preview takes the keys.
constexpr ControlDescription Key(std::string_view name, int row, int column,
                                 std::string_view caption, std::string_view tip, double points) {
  // row must be 0 to 3 and column 0 to 6; an index out of range while building this constant table
  // is rejected at compile time.
  return {.kind = K::Button,
          .name = name,
          .left = kColumnLeft[column],
          .top = kRowTop[row],
          .width = 1035,
          .height = 615,
          .caption = caption,
          .tooltip = tip,
          .font_family = "Verdana",
          .font_points = points,
          .bold = true,
          .color = kButtonTextColour,
          .back = kButtonFaceColour,
          .takes_focus = false};
}

// Shape3 comes first, so it is drawn behind everything and frames the whole 8115 by 5535 area; the
// title buttons come last and lie on top. T_Show starts in the one-row layout from layout_table.h,
// while Img_TwoRows, T_Sign and Pic_ZheDang start hidden.
constexpr ControlDescription kLayout[] = {
    {.kind = K::Outline,
     .name = "Shape3",
     .width = 8115,
     .height = 5535,
     .color = kBlackColour,
     .back = kNone,
     .mouse = MouseUse::Through},
    Strip("Pic_shang", 180, 60, 6255, 195, true),
    Strip("Pic_zuo", 23, 57, 142, 5235, true),
    Strip("Pic_you", 7980, 60, 113, 5355, true),
    Box("T_ShowB", 120, 300, 7875, 1005, {}, "Verdana", 14.25, false, kNavy, kWhiteColour, true,
        TextAlign::Right),
    Box("T_Show", kDisplayLeft, kOneRowDisplay.top, kDisplayWidth, kOneRowDisplay.height, {},
        kDisplayFont, kOneRowDisplay.font_points, kDisplayBold, kBlue, kWhiteColour, false,
        TextAlign::Right),
    Box("T_Sign", 180, 879, 360, 360, "运算符提醒标志", "宋体", 18, true, kWhiteColour,
        kDarkBlueColour, false, TextAlign::Centre, false),
    {.kind = K::Picture,
     .name = "Image_Logo",
     .left = 120,
     .top = 1320,
     .width = 1425,
     .height = 405,
     .tooltip = "点击查看帮助",
     .back = kButtonFaceColour,
     .link_pointer = true,
     .picture = -1},
    Tool("Img_TwoRows", 2280, "当前计算式显示开关（D）", 19, false),
    Tool("Img_History", 3840, "历史计算式 （H）", 10),
    Tool("Img_Expression", 4440, "切换到表达式计算模式 （F2）", 8),
    Tool("Img_House", 5040, "切换到按揭贷款计算模式 （F7）", 7),
    Tool("Img_ThousandSign", 5640, "千分位符显示开关", 11),
    Tool("Img_Sound", 6240, "语音功能开关（F3）", 1),
    Tool("Img_Copy", 6840, "自动复制计算结果功能开关（手动复制当前数值快捷键 C）", 3),
    Tool("Img_Paste", 7440, "自动粘贴系统剪贴板数字功能开关", 5),
    Strip("Pic_ZheDang", 2160, 1500, 5775, 195, false),
    Strip("Pic_xia", 60, 5340, 7935, 165, true),
    Box("T_Memory", 180, 2160, 1995, 375, {}, "Tahoma", 10.5, false, kDarkBlueColour,
        kButtonFaceColour, true, TextAlign::Centre),
    Caption("Label2", 2340, 795, "小数处理:"),
    Combo("Combo_Cut", 3180, 1215, kCutItemList),
    Caption("Label1", 4500, 855, "保留小数:"),
    Combo("Combo_Dot", 5340, 615, kDotItemList),
    Key("Cmd_Add", 0, 0, "M+", "累计当前计算结果到缓存 （Ctrl + A）", kOtherFont),
    Key("Cmd_Sign", 0, 1, "+/-", "正负号", kOtherFont),
    Key("Cmd_7", 0, 2, "7", {}, kDigitFont),
    Key("Cmd_8", 0, 3, "8", {}, kDigitFont),
    Key("Cmd_9", 0, 4, "9", {}, kDigitFont),
    Key("Cmd_Division", 0, 5, "÷", "除以 （/）", kDigitFont),
    Key("Cmd_GT", 0, 6, "GT", "历史计算值和 （G）", kOtherFont),
    Key("Cmd_MJian", 1, 0, "M-", "缓存中减去当前结果 （Ctrl + J）", kOtherFont),
    Key("Cmd_Back", 1, 1, "←", "清除最后一位 （退格键/Backspace）", kArrowFont),
    Key("Cmd_4", 1, 2, "4", {}, kDigitFont),
    Key("Cmd_5", 1, 3, "5", {}, kDigitFont),
    Key("Cmd_6", 1, 4, "6", {}, kDigitFont),
    Key("Cmd_Multiplication", 1, 5, "×", "乘以 （*）", kDigitFont),
    Key("Cmd_Evolution", 1, 6, "√￣", "开平方 （F）", kOtherFont),
    Key("Cmd_Read", 2, 0, "MR", "读取缓存中的数值 （Ctrl + R）", kOtherFont),
    Key("Cmd_CleanAll", 2, 1, "AC", "全部清除 （Esc）", kOtherFont),
    Key("Cmd_1", 2, 2, "1", {}, kDigitFont),
    Key("Cmd_2", 2, 3, "2", {}, kDigitFont),
    Key("Cmd_3", 2, 4, "3", {}, kDigitFont),
    Key("Cmd_Subtration", 2, 5, "－", "减", kDigitFont),
    Key("Cmd_Percent", 2, 6, "%", "百分比 （B）", kOtherFont),
    Key("Cmd_CM", 3, 0, "MC", "清空缓存 （Ctrl + C）", kOtherFont),
    Key("Cmd_Clean", 3, 1, "C", "清除当前数值 （Del 或 Delete）", kOtherFont),
    Key("Cmd_0", 3, 2, "0", {}, kDigitFont),
    Key("Cmd_00", 3, 3, "00", {}, kDigitFont),
    Key("Cmd_Dot", 3, 4, "·", "小数点", kDigitFont),
    Key("Cmd_Addition", 3, 5, "＋", "加", kDigitFont),
    Key("Cmd_Amount", 3, 6, "＝", "等于 （回车键）", kDigitFont),
    Title("Img_Small", 6540, 13),
    Title("Img_Mini", 7020, 15),
    Title("Img_Exit", 7500, 17),
};

}  // namespace

// Callers receive the entries in drawing order, starting with Shape3, without any copy of the
// table being made.
std::span<const ControlDescription> MainWindowLayout() { return kLayout; }

}  // namespace korvex::mainwindow
