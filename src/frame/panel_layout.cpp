#include "frame/panel_layout.h"

#include <array>

#include "frame/panel_texts.h"

namespace korvex::mainwindow {
namespace {

using K = PanelKind;
using A = TextAlign;
constexpr Colour kOrange{{}, 255, 128, 0};
constexpr std::string_view kYaHei = "微软雅黑";
constexpr std::string_view kTahoma = "Tahoma";

constexpr PanelControl Caption(std::string_view name, PanelKind kind, int left, int top, int width,
                               std::string_view caption, Colour color, TextAlign align,
                               std::string_view tooltip = {}) {
  return {name,    kind,   left, top,   width, 255,   caption,
          tooltip, kYaHei, 9,    false, color, align, true};
}

constexpr PanelControl Box(std::string_view name, std::string_view text, bool visible) {
  return {name,  K::Notes,          8400,    1980,   3375, 3195, text, {}, kYaHei, 9,
          false, kWindowTextColour, A::Left, visible};
}

// The sponsor window's lines of text, all at left 360 and 8055 wide.
constexpr PanelControl Line(std::string_view name, int top, std::string_view caption,
                            Colour color = kWindowTextColour, std::string_view family = kTahoma,
                            double points = 10.5, int width = 8055) {
  return {name, K::Label, 360,    top,   width, 300,     caption,
          {},   family,   points, false, color, A::Left, true};
}

}  // namespace

std::span<const PanelControl> InfoPanelLayout() {
  static const std::array layout{
      PanelControl{"Shape1",
                   K::Fill,
                   8220,
                   0,
                   3735,
                   5535,
                   {},
                   {},
                   {},
                   0,
                   false,
                   kWhiteColour,
                   A::Left,
                   true},
      PanelControl{"Shape4",
                   K::Outline,
                   8220,
                   0,
                   3735,
                   5535,
                   {},
                   {},
                   {},
                   0,
                   false,
                   kBlackColour,
                   A::Left,
                   true},
      PanelControl{"L_Title",
                   K::Label,
                   9360,
                   120,
                   2355,
                   255,
                   "程序名称",
                   {},
                   kYaHei,
                   10.5,
                   true,
                   kOrange,
                   A::Centre,
                   true},
      Caption("L_Author", K::Label, 9660, 480, 2115, kAuthorLine, kWindowTextColour, A::Left),
      Caption("L_Email", K::Link, 9660, 720, 2115, kEmailCaption, kDarkBlueColour, A::Left,
              "点击将用SMTP方式给作者发送电子邮件"),
      Caption("L_Weibo", K::Link, 9660, 960, 2115, kWeiboCaption, kDarkBlueColour, A::Left,
              "点击将在默认浏览器中打开作者的微博主页"),
      Caption("L_Ver", K::Label, 9660, 1320, 2115, "这里是版本号，运行后显示", kBlackColour,
              A::Right),
      Caption("L_SM", K::Link, 8400, 1680, 855, "帮助说明", kWindowTextColour, A::Centre),
      Caption("L_KJJ", K::Link, 9360, 1680, 975, "快捷键列表", kDarkBlueColour, A::Centre),
      Caption("L_BQ", K::Link, 10320, 1680, 975, "版权声明", kDarkBlueColour, A::Centre),
      PanelControl{"L_ZanZhu",
                   K::Link,
                   11340,
                   1680,
                   435,
                   255,
                   "赞助",
                   {},
                   kYaHei,
                   9,
                   true,
                   kRedColour,
                   A::Centre,
                   true},
      Box("T_SM", HelpText(), true),
      Box("T_KJJ", ShortcutList(), false),
      Box("T_BQ", RightsNotice(), false),
  };
  return layout;
}

std::span<const PanelControl> SponsorWindowLayout() {
  static const std::array layout{
      Line("L_Intro1", 240,
           "       Korvex系列产品自面世以来受到广大用户的关心与支持，Korvex更是不懈努力，"),
      // The one line that DejaVu Sans, standing in for Tahoma, makes a pixel wider than 8055
      // twips: it runs on towards the window's right edge rather than lose its last character.
      Line("L_Intro2", 540,
           "不断调整更新产品，以满足更多用户的需求。Korvex正在筹备资金，以提高产品供应能",
           kWindowTextColour, kTahoma, 10.5, 8415),
      Line("L_Intro3", 840, "力， 不断提升产品性能，努力为广大用户提供更优更精的产品。"),
      Line("L_Intro4", 1140,
           "       您是否也想参与到Korvex中来，一同为广大用户贡献出您的一丝力量呢？现在您"),
      Line("L_Intro5", 1440, "只需最低     元即可与Korvex一起为广大用户提供更优、更精的产品。"),
      PanelControl{"L_Five",
                   K::Label,
                   1200,
                   1380,
                   315,
                   315,
                   "5",
                   {},
                   "Arial",
                   14.25,
                   false,
                   kRedColour,
                   A::Centre,
                   true},
      Line("L_Intro6", 1740, "       Korvex期待您的参与！"),
      Line("L_Voluntary", 2160, "赞助是自愿的，无论赞助与否均不影响所有功能使用。", kRedColour),
      Line("L_HowTo", 2580, "您可以通过以下方式向Korvex提供赞助。（烦请您来信提供您的赞助信息。）"),
      Line("L_Account", 3060, kSponsorAccountLine, kWindowTextColour, "宋体", 9),
      PanelControl{"I_AliPay",
                   K::Picture,
                   600,
                   3420,
                   1140,
                   390,
                   {},
                   "点击打开在线支付网站的首页",
                   {},
                   0,
                   false,
                   kWindowTextColour,
                   A::Left,
                   true},
      Line("L_Thanks", 4080, "感谢他TA们对Korvex的支持！", kWindowTextColour, kTahoma, 9, 2775),
      PanelControl{"Text1",
                   K::Notice,
                   360,
                   4380,
                   8055,
                   1755,
                   SupporterList(),
                   {},
                   kTahoma,
                   10.5,
                   false,
                   kWindowTextColour,
                   A::Left,
                   true},
      PanelControl{"Cmd_Close",
                   K::Button,
                   7140,
                   6240,
                   1275,
                   435,
                   "关闭",
                   {},
                   kTahoma,
                   10.5,
                   false,
                   kWindowTextColour,
                   A::Centre,
                   true},
  };
  return layout;
}

}  // namespace korvex::mainwindow
