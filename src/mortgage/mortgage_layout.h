#pragma once

#include <span>
#include <string_view>

#include "frame/layout_table.h"

namespace korvex::mortgage {

/// Outer size of the mortgage window in twips; the window holds it whatever the user drags.
inline constexpr int kHouseWidth = 10395;
inline constexpr int kHouseHeight = 5925;

/// What kind of widget a control of the mortgage window is.
enum class HouseControlKind {
  TabStrip,  ///< the tab strip with its two tabs
  Frame,     ///< a page of inputs, shown by its tab
  Label,
  Link,     ///< a label that leads to another calculator
  TextBox,  ///< a one-line input, right-aligned
  TipsBox,  ///< the read-only box of tips
  Combo,    ///< a drop-down list
  Button,
};

/// One control of the mortgage window as laid out, in twips relative to its parent.
struct HouseControl {
  std::string_view name{};  ///< "" for a caption that nothing refers to
  HouseControlKind kind = HouseControlKind::Label;
  std::string_view parent{};  ///< the frame it lies in, "" for the window itself
  int left = 0;
  int top = 0;
  int width = 0;   ///< 0: the width its text needs
  int height = 0;  ///< 0: the height its text or list needs
  std::string_view caption{};
  std::span<const std::string_view> items{};  ///< a list's items, or a tab strip's captions
  std::string_view font_family = "微软雅黑";
  double font_points = 10.5;
  bool bold = false;
  Colour color{"buttontext"};
  bool right_aligned = false;
  bool word_wrap = false;
  bool enabled = true;
  bool visible = true;
};

/// Every control of the mortgage window, parents before their children, back to front.
std::span<const HouseControl> HouseLayout();

/// The items of the drop-down lists.
std::span<const std::string_view> TermItems();
inline constexpr std::string_view kDirectionItems[] = {"", "上浮", "下浮"};
std::span<const std::string_view> MonthItems();
inline constexpr std::string_view kSexItems[] = {"男", "女"};
/// The captions of the two tabs, first tab first.
inline constexpr std::string_view kTabCaptions[] = {"月供及利息计算", "公积金可贷额度计算"};

}  // namespace korvex::mortgage
