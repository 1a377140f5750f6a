/*
 * Supplies the fixed texts of the information panel and the sponsor window, and the two strings
 * built from the program version. The long texts are constexpr views over static storage, so the
 * views handed out stay valid for the program's whole run. VersionText and FeedbackMailLink both
 * take their version part from ThreePartVersion, so the panel's version line and the mail subject
 * always show the same numbers.
 */
#include "frame/panel_texts.h"

#include "mainwindow/program_version.h"

namespace korvex::mainwindow {
namespace {

// Joins major, minor and revision with dots; std::to_string adds no padding, so 5, 0 and 232 give
// "5.0.232".
std::string ThreePartVersion() {
  return std::to_string(kVersionMajor) + '.' + std::to_string(kVersionMinor) + '.' +
         std::to_string(kVersionRevision);
}

// Short enough for the panel's e-mail line; the .test domain is reserved, so no mail reaches
// anybody real.
constexpr std::string_view kFeedbackAddress = "kf@korvex.test";

// Every line, the last one too, ends in CR LF, as the boxes keep them.
constexpr std::string_view kHelpText =
    "    1、基本操作\r\n"
    "    本计算器的用法和普通的手持计\r\n"
    "算器一样，可以用鼠标点击按键，\r\n"
    "也可以直接用键盘输入。\r\n"
    "    鼠标停在数字键以外的按键上时\r\n"
    "会出现提示，提示中括号里的内容\r\n"
    "就是该按键的快捷键。\r\n"
    "    2、悬停、精简及最小化\r\n"
    "    把计算器拖到屏幕的上边、左边\r\n"
    "或右边，它就停靠在那一边；鼠标\r\n"
    "离开后它会缩进屏幕边缘，只留一\r\n"
    "条细边，鼠标碰到细边时它又会滑\r\n"
    "出来。\r\n"
    "    点击右上角的精简按钮，计算器\r\n"
    "缩成只有显示屏的窄条，再点一次\r\n"
    "即恢复原样。\r\n"
    "    点击最小化按钮，计算器缩成一\r\n"
    "个小标题栏，双击标题栏即可恢复。\r\n"
    "    3、位数\r\n"
    "    显示屏最多显示14个字符，小\r\n"
    "数点、负号和千分位符都算在内，\r\n"
    "超出的位数直接截去，例如1÷3显\r\n"
    "示为0.333333333333。\r\n"
    "    计算结果按“小数处理”和“保\r\n"
    "留小数”中的选择处理；被截去或\r\n"
    "处理过的结果用红色显示。\r\n"
    "    4、功能简介\r\n"
    "    自动粘贴：打开后，在其他程序\r\n"
    "中复制到系统剪贴板的数字会自动\r\n"
    "取到显示屏上。\r\n"
    "    自动复制：打开后，每次的计算\r\n"
    "结果都会自动复制到系统剪贴板，\r\n"
    "只保留最后一步的结果，并替换剪\r\n"
    "贴板原有的内容。缓存键（M+、\r\n"
    "M-、MR、MC）则把数值存在计\r\n"
    "算器内部，不占用剪贴板。\r\n"
    "    GT：从启动起就一直有效，累\r\n"
    "计每次按“＝”得到的结果，按GT\r\n"
    "键显示累计值。\r\n"
    "    √￣：开方键，求显示屏中数值的\r\n"
    "平方根。\r\n";

// Each entry is a key name line, then its description indented by four spaces, then a blank CR LF
// line; the last entry has no trailing blank line.
constexpr std::string_view kShortcutList =
    "回车键 / Enter\r\n"
    "    等于。\r\n"
    "\r\n"
    "空格键 / Backspace\r\n"
    "    清除最后一位。\r\n"
    "\r\n"
    "Esc\r\n"
    "    全部清除。\r\n"
    "\r\n"
    "Del / Delete\r\n"
    "    清除当前数值。 \r\n"
    "\r\n"
    "F1\r\n"
    "    在标准计算模式下为查看帮助说\r\n"
    "明及快捷键列表。\r\n"
    "    在其他计算模式下为切换到标准\r\n"
    "计算模式。\r\n"
    "\r\n"
    "F2\r\n"
    "    表达式计算器。\r\n"
    "\r\n"
    "F3\r\n"
    "    语音功能开关。\r\n"
    "\r\n"
    "F7\r\n"
    "    按揭贷款计算器。\r\n"
    "\r\n"
    "C\r\n"
    "    复制计算结果到系统剪贴板。\r\n"
    "\r\n"
    "B\r\n"
    "    百分比计算。\r\n"
    "\r\n"
    "F\r\n"
    "    开平方计算。\r\n"
    "\r\n"
    "G\r\n"
    "    显示累计计算结果。\r\n"
    "\r\n"
    "H\r\n"
    "    打开历史计算式显示窗口\r\n"
    "\r\n"
    "Ctrl + A\r\n"
    "    保存当前结果到缓存。累计缓存。\r\n"
    "\r\n"
    "Ctrl + J\r\n"
    "    缓存中减去当前结果。\r\n"
    "\r\n"
    "Ctrl + R\r\n"
    "    读取缓存。\r\n"
    "\r\n"
    "Ctrl + C\r\n"
    "    清空缓存。\r\n";

// Kept to the same hand-broken width and CR LF endings as the help text, since the same kind of
// box shows it.
constexpr std::string_view kRightsNotice =
    "    本软件由Korvex 开发组编写，\r\n"
    "版权归Korvex 开发组所有。\r\n"
    "    本软件免费供个人和单位使用，\r\n"
    "可以自由复制和转发，但请保持程\r\n"
    "序文件完整，不得修改后发布，也\r\n"
    "不得出售或与其他软件捆绑发布。\r\n"
    "    本软件按现状提供，开发组不对\r\n"
    "因使用本软件造成的任何损失承担\r\n"
    "责任。\r\n";

// Placeholders of the program's own, no real people.
constexpr std::string_view kSupporterList =
    "Korvex 用户甲、Korvex 用户乙、Korvex 用户丙、Korvex 用户丁\r\n"
    "Korvex 用户戊、Korvex 用户己、Korvex 用户庚、Korvex 用户辛\r\n"
    "Korvex 用户壬、Korvex 用户癸、Korvex 用户子、Korvex 用户丑\r\n"
    "Korvex 用户寅、Korvex 用户卯、Korvex 用户辰、Korvex 用户巳\r\n"
    "Korvex 用户午、Korvex 用户未、Korvex 用户申、Korvex 用户酉\r\n";

}  // namespace

// The literal prefix comes first, so for the version parts 5, 0 and 232 the result is
// "版本：5.0.232".
std::string VersionText() { return "版本：" + ThreePartVersion(); }

// Builds the address after "mailto:", then "?subject=" with the program title and the three-part
// version in parentheses; the non-ASCII characters stay raw in the result.
std::string FeedbackMailLink() {
  // The desktop's mail handler gets the subject as the user reads it; encoding it is the
  // platform adapter's business.
  return "mailto:" + std::string(kFeedbackAddress) + "?subject=关于" + std::string(kProgramTitle) +
         "的一些问题反馈（来自" + ThreePartVersion() + "版本）";
}

// Returns views of the constants themselves rather than copies.
std::string_view HelpText() { return kHelpText; }
std::string_view ShortcutList() { return kShortcutList; }
std::string_view RightsNotice() { return kRightsNotice; }
std::string_view SupporterList() { return kSupporterList; }

}  // namespace korvex::mainwindow
