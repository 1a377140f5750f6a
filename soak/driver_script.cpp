#include "soak/driver_script.h"

#include <algorithm>
#include <optional>

#include "driver/command_table.h"

namespace korvex::soak {

using driver::Command;
using driver::CommandRow;
using driver::kCommandTable;

// One row a window. The information panel and the sponsor window get their rows as they come.
const std::vector<SoakWindow> kSoakWindows{
    {"Ruvadavo",
     "Cmd_0 Cmd_1 Cmd_2 Cmd_3 Cmd_4 Cmd_5 Cmd_6 Cmd_7 Cmd_8 Cmd_9 Cmd_00 Cmd_Dot Cmd_Back "
     "Cmd_Clean Cmd_CleanAll Cmd_Sign Cmd_Addition Cmd_Subtration Cmd_Multiplication Cmd_Division "
     "Cmd_Amount Cmd_Percent Cmd_Evolution Cmd_Add Cmd_MJian Cmd_Read Cmd_CM Cmd_GT Img_TwoRows "
     "Img_History Img_Expression Img_House Img_ThousandSign Img_Sound Img_Copy Img_Paste Img_Small "
     "Img_Mini Img_Exit Image_Logo T_Show T_ShowB T_Sign T_Memory Label1 Label2 Pic_shang Pic_zuo "
     "Pic_you Pic_xia Pic_ZheDang Shape3 Combo_Cut Combo_Dot Ruvadavo L_Title L_Author L_Email "
     "L_Weibo L_Ver L_SM L_KJJ L_BQ L_ZanZhu T_SM T_KJJ T_BQ",
     "", "Combo_Cut:不作处理,直接舍去,四舍五入 Combo_Dot:0,1,2,3,4"},
    {"History", "T_Hist History", "", ""},
    {"ColorEgg", "I_AliPay Text1 Cmd_Close ColorEgg", "", ""},
    {"BDS",
     "Cmd_0 Cmd_1 Cmd_2 Cmd_3 Cmd_4 Cmd_5 Cmd_6 Cmd_7 Cmd_8 Cmd_9 Cmd_dot Cmd_fu Cmd_Jia Cmd_Jian "
     "Cmd_Chen Cmd_Chu Cmd_mi Cmd_lk Cmd_rk Cmd_sin Cmd_cos Cmd_tan Cmd_log Cmd_CleanAll Cmd_BDS "
     "L_BDS L_Normal L_House Label3 Label4 C_AutoCopy T_BDS BDS",
     "T_BDS", "C_AutoCopy:0,1"},
    {"House",
     "Cmd_OK Cmd_JiSuan L_Normal L_BDS Tab_DK Frame_GJJ Frame_YGLX T_TXT L_YG1 L_LX1 L_YG2 L_LX2 "
     "L_GJJ_JE L_GJJ_NX Label1 Label19 T_lilv T_Fudong T_Cash T_AgeYear T_Pay T_Percent T_Top "
     "Combo_Years Combo_Youhui Combo_AgeMonth Combo_Sex House",
     "T_lilv T_Fudong T_Cash T_AgeYear T_Pay T_Percent T_Top",
     "Combo_Years:5,10,20,25,30 Combo_Youhui:,上浮,下浮 Combo_AgeMonth:1,2,9,11,12 Combo_Sex:男,女 "
     "Tab_DK:月供及利息计算,公积金可贷额度计算"},
};

namespace {

int Pick(Rng& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

template <typename Items>
const auto& PickFrom(Rng& rng, const Items& items) {
  return items[static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(std::size(items)) - 1))];
}

// One word of a space-separated list; "" for an empty list.
std::string PickWord(Rng& rng, std::string_view words) {
  std::vector<std::string_view> list;
  while (!words.empty()) {
    const std::size_t space = words.find(' ');
    list.push_back(words.substr(0, space));
    if (space == std::string_view::npos) break;
    words.remove_prefix(space + 1);
  }
  return list.empty() ? std::string() : std::string(PickFrom(rng, list));
}

// The driver's escapes: its lines cannot hold a line feed, and a carriage return at the end is
// dropped.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out.push_back(c);
  }
  return out;
}

// Texts typed into the expression and mortgage boxes beyond the clipboard's: expressions, amounts
// of a hundred digits, deep nesting.
std::string BoxText(Rng& rng) {
  static constexpr std::string_view kTexts[] = {
      "1+2",
      "2*cos(60)+3^2",
      "cos()",
      "cos(30+15)",
      "1/0",
      "log(0)",
      "2^-1",
      "-2^2",
      "2++",
      "1\xef\xbc\x8b"
      "1",  // a full-width plus
      "10",
      "6.55",
      "6.5.5",
      ".",
      "20",
      "1990",
      "0",
      "-1",
      "1e400",
  };
  switch (Pick(rng, 0, 5)) {
    case 0: {
      const int depth = Pick(rng, 1, 20000);
      return std::string(static_cast<std::size_t>(depth), '(') + "1" +
             std::string(static_cast<std::size_t>(depth - Pick(rng, 0, 1)), ')');
    }
    case 1: {
      // Appended, not prepended: GCC 12 at -O3 warns falsely (-Wrestrict) about "1" + text.
      std::string big = "1";
      big.append(static_cast<std::size_t>(Pick(rng, 90, 110)), '0');
      return big;
    }
    case 2: {
      std::string sum;
      for (int i = Pick(rng, 1, 30000); i > 0; --i) sum += "1+";
      return sum + "1";
    }
    case 3:
      return HostileText(rng);
    default:
      return std::string(PickFrom(rng, kTexts));
  }
}

std::string KeyName(Rng& rng) {
  static constexpr std::string_view kNamed[] = {
      "Enter",    "Esc",  "Backspace", "Delete",   "Space",   "Tab",      "F1",
      "F2",       "F3",   "F4",        "F5",       "F7",      "F12",      "Num0",
      "Num5",     "Num9", "NumPlus",   "NumMinus", "NumStar", "NumSlash", "NumDot",
      "NumEnter", "F13",  "Hyper",     "",
  };
  std::string name;
  const int modifiers = Pick(rng, 0, 3) == 0 ? Pick(rng, 1, 7) : 0;
  if (modifiers & 2) name += "Ctrl+";
  if (modifiers & 4) name += "Alt+";
  if (modifiers & 1) name += "Shift+";
  switch (Pick(rng, 0, 3)) {
    case 0:
      return name + static_cast<char>(Pick(rng, 'a', 'z'));
    case 1:
      return name + static_cast<char>(Pick(rng, '0', '9'));
    case 2:
      return name + static_cast<char>(Pick(rng, '!', '~'));
    default:
      return name + std::string(PickFrom(rng, kNamed));
  }
}

std::string Number(Rng& rng, int low, int high) { return std::to_string(Pick(rng, low, high)); }

// The window a command is for: mostly a shown one, now and then any.
const SoakWindow& ChooseWindow(Rng& rng, const std::vector<std::string>& loaded) {
  std::vector<const SoakWindow*> shown;
  for (const std::string& name : loaded)
    for (const SoakWindow& window : kSoakWindows)
      if (window.name == name) shown.push_back(&window);
  if (shown.empty() || Pick(rng, 0, 19) == 0) return PickFrom(rng, kSoakWindows);
  return *PickFrom(rng, shown);
}

std::string AnyDriverCommand(Rng& rng, const std::vector<std::string>& loaded);

}  // namespace

std::string RandomCommandLine(Rng& rng) {
  // Now and then a command line that is refused at the start.
  static constexpr std::string_view kRefused[] = {"/f2/f7", "/f7/mi", "/u2/c3", "/f2x", "/u9"};
  if (Pick(rng, 0, 19) == 0) return std::string(PickFrom(rng, kRefused));
  static constexpr std::string_view kAccepted[] = {
      "",    "",    "",    "",        "",        "/f2",
      "/f2", "/f7", "/f7", "/f2 /ac", "/F3 /QF", "/ac/ag/qf/f3",
      "/u2", "/c0", "/mi", "/zz",     "/ac/c3",  "/mi/qf/ag",
      "abc",
  };
  return std::string(PickFrom(rng, kAccepted));
}

std::string RandomDriverCommand(Rng& rng, const std::vector<std::string>& loaded) {
  // An exit ends the sequence, so most of those drawn are drawn again and sequences run long.
  for (;;) {
    std::string command = AnyDriverCommand(rng, loaded);
    if (!AsksForExit(command) || Pick(rng, 0, 9) == 0) return command;
  }
}

namespace {

// The items `set` tries in lists, check boxes and tab strips: each window's own and some of
// the others'.
std::string ChoiceItem(Rng& rng) {
  static constexpr std::string_view kItems[] = {
      "",
      "0",
      "1",
      "2",
      "4",
      "5",
      "12",
      "13",
      "20",
      "30",
      "31",
      "男",
      "女",
      "上浮",
      "下浮",
      "不作处理",
      "直接舍去",
      "四舍五入",
      "月供及利息计算",
      "公积金可贷额度计算",
      "nothing",
  };
  return std::string(PickFrom(rng, kItems));
}

// Typing into a text box comes more often than choosing in a list; nullopt for a window with
// neither.
std::optional<std::string> SetArguments(Rng& rng, const SoakWindow& window) {
  const bool texts = !window.texts.empty();
  const bool choices = !window.choices.empty();
  if (texts && (!choices || Pick(rng, 0, 12) < 8))
    return PickWord(rng, window.texts) + " " + Escaped(BoxText(rng));
  if (choices) return PickWord(rng, window.choices) + " " + ChoiceItem(rng);
  return std::nullopt;
}

// The arguments of `command` for `window`, mostly sound, now and then out of range; nullopt when
// the window has nothing the command works on.
std::optional<std::string> Arguments(Rng& rng, Command command, const SoakWindow& window) {
  switch (command) {
    case Command::Echo:
      return Escaped(HostileText(rng));
    case Command::Var: {
      static constexpr std::string_view kNames[] = {"HistoryLine", "GrandTotal", "Accumulator",
                                                    "MemoryText", "Nothing"};
      return std::string(PickFrom(rng, kNames));
    }
    case Command::NumText:
      return "1e400";
    case Command::Eval:
      return "1/0";
    case Command::Decimal:
      return "div 1 0";
    case Command::Today:
      return Number(rng, 1900, 2100) + " " + Number(rng, 1, 12);
    case Command::Screen:
      return Number(rng, 1, 400000) + " " + Number(rng, 1, 400000);
    case Command::Click:
    case Command::Hover:
    case Command::Focus:
      return PickWord(rng, window.clicks);
    case Command::Key:
      return KeyName(rng);
    case Command::Hold:
      return KeyName(rng) + " " + Number(rng, 0, 40);
    case Command::Set:
      return SetArguments(rng, window);
    case Command::Select:
      if (window.texts.empty()) return std::nullopt;
      return PickWord(rng, window.texts) + " " + Number(rng, -2, 40) + " " + Number(rng, -2, 40);
    case Command::Resize:
      return Number(rng, -100, 200000) + " " + Number(rng, -100, 200000);
    case Command::Drag:
      return Number(rng, -200000, 200000) + " " + Number(rng, -200000, 200000);
    case Command::Close:
      return std::string(window.name);
    case Command::Tick: {
      static constexpr std::string_view kTimers[] = {"Timer1", "Timer1", "Timer_EntryS", "Timer2",
                                                     "Timer9"};
      // Appended, not prepended: GCC 12 at -O3 warns falsely (-Wrestrict) about " " + number.
      std::string tick(PickFrom(rng, kTimers));
      if (Pick(rng, 0, 1) != 0) tick.append(" ").append(Number(rng, 0, 30));
      return tick;
    }
    case Command::Clipboard:
      return Escaped(HostileText(rng));
    case Command::Get: {
      static constexpr std::string_view kSuffixes[] = {"",       ".visible",  ".enabled", ".color",
                                                       ".back",  ".geometry", ".tooltip", ".font",
                                                       ".state", ".nothing"};
      return PickWord(rng, window.clicks) + std::string(PickFrom(rng, kSuffixes));
    }
    case Command::Message:
    case Command::Url:
    case Command::Clips:
    case Command::Running:
    case Command::Windows:
    case Command::Restore:
    case Command::Focused:
    case Command::GetClip:
    case Command::Tray:
      return std::string();
  }
  return std::string();
}

// How often a line no script should hold comes, against the commands' weights.
constexpr int kOddLineWeight = 7;

int TotalWeight() {
  int total = kOddLineWeight;
  for (const CommandRow& row : kCommandTable) total += row.soak_weight;
  return total;
}

std::string AnyDriverCommand(Rng& rng, const std::vector<std::string>& loaded) {
  static const int kTotalWeight = TotalWeight();
  const SoakWindow& window = ChooseWindow(rng, loaded);
  // A command the window offers nothing for is drawn again.
  for (;;) {
    int roll = Pick(rng, 0, kTotalWeight - 1);
    const CommandRow* drawn = nullptr;
    for (const CommandRow& row : kCommandTable) {
      if (roll < row.soak_weight) {
        drawn = &row;
        break;
      }
      roll -= row.soak_weight;
    }
    if (!drawn) break;
    const std::optional<std::string> arguments = Arguments(rng, drawn->command, window);
    if (!arguments) continue;
    return std::string(drawn->name) + (arguments->empty() ? "" : " " + *arguments);
  }
  static constexpr std::string_view kOdd[] = {
      "", "#", "frobnicate", "click", "key", "set", "tick", "select T_BDS x y", "hold Enter x"};
  return std::string(PickFrom(rng, kOdd));
}

}  // namespace

bool AsksForExit(std::string_view command) {
  return command == "click Img_Exit" || command == "key Alt+F4" ||
         command.starts_with("hold Alt+F4 ") || command == "close Ruvadavo" ||
         command == "close BDS" || command == "close House";
}

}  // namespace korvex::soak
