#include "app/usual_options.h"

namespace korvex {

std::string HelpText() {
  return "用法：korvex [选项]\n"
         "\n"
         "每个选项三个字符，可按任意顺序连写，不分大小写，可带空格"
         "（korvex /f3 /qf 即 korvex /F3/QF）：\n"
         "\n"
         "  /f2        打开表达式计算器（只能与 /ac 合用）\n"
         "  /f7        打开按揭贷款计算器（只能单独使用）\n"
         "  /ac        自动复制计算结果；与 /f2 合用时勾选表达式计算器的“自动复制结果”\n"
         "  /u0 … /u4  结果四舍五入，保留 0 至 4 位小数\n"
         "  /c0 … /c4  结果直接舍去，保留 0 至 4 位小数；不能与 /u 合用\n"
         "  /mi        以只显示显示屏的窄条启动\n"
         "  /f3        打开语音\n"
         "  /ag        打开从剪贴板获取数字\n"
         "  /qf        打开千位分隔符\n"
         "\n"
         "小数位数不在 0 至 4 之间时与多余的字符一样视为错误。除 /f2 和 /f7 外，"
         "每次打开标准计算器（包括从其他计算器返回）时选项都会生效。"
         "违反规则的命令行会弹出“参数错误”提示，然后程序结束。\n"
         "\n"
         "  -h, --help  显示本帮助后退出\n"
         "  --version   显示版本后退出\n";
}

std::string VersionLine() { return "korvex " KORVEX_VERSION "\n"; }

std::optional<std::string> UsualOptionAnswer(const std::vector<std::string_view>& arguments) {
  // Only an option standing alone is answered: next to anything else it is part of the
  // program's own command line, which has its own rules and its own error box.
  if (arguments.size() != 1) return std::nullopt;
  if (arguments[0] == "--help" || arguments[0] == "-h") return HelpText();
  if (arguments[0] == "--version") return VersionLine();
  return std::nullopt;
}

}  // namespace korvex
