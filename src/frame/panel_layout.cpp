/*
 * Describes the information panel to the right of the main window and the separate sponsor window
 * as tables of ControlDescription. Unlike the main window's table, both are function-local statics
 * built on the first call, because some of their texts come from functions in panel_texts.h and
 * TextArea is not constexpr. Each function returns a span over its static array.
 */
#include "frame/panel_layout.h"

#include <array>

#include "frame/panel_texts.h"

namespace korvex::mainwindow {
namespace {

using K = WidgetKind;
using A = TextAlign;
// Colour of the bold L_Title heading.
constexpr Colour kOrange{{}, 255, 128, 0};
constexpr std::string_view kYaHei = "微软雅黑";
constexpr std::string_view kTahoma = "Tahoma";

// All panel captions share one 255-twip height and the same 9-point font. The caller picks the
// kind, so this one builder makes both plain labels and links.
constexpr ControlDescription Caption(std::string_view name, WidgetKind kind, int left, int top,
                                     int width, std::string_view caption, Colour color,
                                     TextAlign align, std::string_view tooltip = {}) {
  return {.kind = kind,
          .name = name,
          .left = left,
          .top = top,
          .width = width,
          .height = 255,
          .caption = caption,
          .tooltip = tooltip,
          .font_family = kYaHei,
          .font_points = 9,
          .color = color,
          .align = align};
}

// The texts are broken into lines by hand and only read: on white, without a menu.
ControlDescription TextArea(std::string_view name, int left, int top, int width, int height,
                            std::string_view text, std::string_view family, double points,
                            bool scroll_bar, bool visible) {
  // The scroll bar is set per area: the panel's three boxes have one, and the sponsor list Text1
  // does not.
  return {.kind = K::TextArea,
          .name = name,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .caption = text,
          .font_family = family,
          .font_points = points,
          .color = kWindowTextColour,
          .back = kWhiteColour,
          .context_menu = false,
          .scroll_bar = scroll_bar,
          .visible = visible};
}

ControlDescription Box(std::string_view name, std::string_view text, bool visible) {
  // T_SM, T_KJJ and T_BQ all use this one rectangle, from 8400 to 11775 across and from 1980 to
  // 5175 down, so they lie on top of each other; only T_SM starts visible.
  return TextArea(name, 8400, 1980, 3375, 3195, text, kYaHei, 9, true, visible);
}

// The sponsor window's lines of text, all at left 360 and 8055 wide.
constexpr ControlDescription Line(std::string_view name, int top, std::string_view caption,
                                  Colour color = kWindowTextColour,
                                  std::string_view family = kTahoma, double points = 10.5,
                                  int width = 8055) {
  // No kind is set, so every line takes the default kind. The introduction lines step 300 apart,
  // from a top of 240 down to 1740.
  return {.name = name,
          .left = 360,
          .top = top,
          .width = width,
          .height = 300,
          .caption = caption,
          .font_family = family,
          .font_points = points,
          .color = color};
}

// The panel's drawn shapes take no mouse: a press on them is a press on the window's background.
constexpr ControlDescription Shape(std::string_view name, WidgetKind kind, Colour colour) {
  // Both shapes cover the panel from 8220 across, 3735 wide, so they end at 11955, inside
  // kPanelWidth of 11964. A Fill takes the colour as its back, and any other kind takes it as its
  // line colour.
  ControlDescription shape{.kind = kind,
                           .name = name,
                           .left = 8220,
                           .width = 3735,
                           .height = 5535,
                           .mouse = MouseUse::Through};
  (kind == K::Fill ? shape.back : shape.color) = colour;
  return shape;
}

}  // namespace

std::span<const ControlDescription> InfoPanelLayout() {
  // The array's type is deduced from its ControlDescription elements. Shape1 fills the panel
  // white, and Shape4 outlines the same area.
  static const std::array layout{
      Shape("Shape1", K::Fill, kWhiteColour),
      Shape("Shape4", K::Outline, kBlackColour),
      ControlDescription{.name = "L_Title",
                         .left = 9360,
                         .top = 120,
                         .width = 2355,
                         .height = 255,
                         .caption = "程序名称",
                         .font_family = kYaHei,
                         .font_points = 10.5,
                         .bold = true,
                         .color = kOrange,
                         .align = A::Centre},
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
      ControlDescription{.kind = K::Link,
                         .name = "L_ZanZhu",
                         .left = 11340,
                         .top = 1680,
                         .width = 435,
                         .height = 255,
                         .caption = "赞助",
                         .font_family = kYaHei,
                         .font_points = 9,
                         .bold = true,
                         .color = kRedColour,
                         .align = A::Centre},
      Box("T_SM", HelpText(), true),
      Box("T_KJJ", ShortcutList(), false),
      Box("T_BQ", RightsNotice(), false),
  };
  // The static is initialised once, on the first call, and the returned span refers to it for the
  // rest of the program.
  return layout;
}

std::span<const ControlDescription> SponsorWindowLayout() {
  // L_Five, at left 1200 and 60 twips above L_Intro5, lies over the run of spaces that L_Intro5
  // leaves open and uses a larger red font. Cmd_Close ends at 7140 + 1275 = 8415, the same right
  // edge as the standard 8055-wide lines that start at 360.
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
      ControlDescription{.name = "L_Five",
                         .left = 1200,
                         .top = 1380,
                         .width = 315,
                         .height = 315,
                         .caption = "5",
                         .font_family = "Arial",
                         .font_points = 14.25,
                         .color = kRedColour,
                         .align = A::Centre},
      Line("L_Intro6", 1740, "       Korvex期待您的参与！"),
      Line("L_Voluntary", 2160, "赞助是自愿的，无论赞助与否均不影响所有功能使用。", kRedColour),
      Line("L_HowTo", 2580, "您可以通过以下方式向Korvex提供赞助。（烦请您来信提供您的赞助信息。）"),
      Line("L_Account", 3060, kSponsorAccountLine, kWindowTextColour, "宋体", 9),
      ControlDescription{.kind = K::Picture,
                         .name = "I_AliPay",
                         .left = 600,
                         .top = 3420,
                         .width = 1140,
                         .height = 390,
                         .tooltip = "点击打开在线支付网站的首页",
                         .link_pointer = true},
      Line("L_Thanks", 4080, "感谢他TA们对Korvex的支持！", kWindowTextColour, kTahoma, 9, 2775),
      TextArea("Text1", 360, 4380, 8055, 1755, SupporterList(), kTahoma, 10.5, false, true),
      ControlDescription{.kind = K::Button,
                         .name = "Cmd_Close",
                         .left = 7140,
                         .top = 6240,
                         .width = 1275,
                         .height = 435,
                         .caption = "关闭",
                         .font_family = kTahoma,
                         .font_points = 10.5,
                         .color = kWindowTextColour,
                         .align = A::Centre},
  };
  // The list Text1, 1755 high and without a scroll bar, ends at 6135, just above Cmd_Close at
  // 6240.
  return layout;
}

}  // namespace korvex::mainwindow
