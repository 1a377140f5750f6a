#pragma once

#include <array>
#include <string>

namespace korvex::mortgage {

/// The window's tips, indexes 0 to 7: the indent, then the pieces `T_TXT` joins into its texts.
using TipsArray = std::array<std::string, 8>;

/// What the user did that decides which tips `T_TXT` shows.
enum class TipEvent {
  WindowOpens,       ///< the default tips text
  WindowBackground,  ///< a click on the window's own background
  FrameBackground,   ///< a click on the background of either frame
  FirstTabChosen,    ///< the tab "月供及利息计算"
  SecondTabChosen,   ///< the tab "公积金可贷额度计算"
  RateFocused,       ///< `T_lilv` receives the focus
  FloatFocused,      ///< `Combo_Youhui` receives the focus
  BirthYearFocused,  ///< `T_AgeYear` receives the focus
};

/// The tips as the window fills them when it opens, lines broken by CR LF.
TipsArray FillTips();

/// The text `T_TXT` shows after `event`: the tips that event names, joined.
std::string TipsText(const TipsArray& tips, TipEvent event);

}  // namespace korvex::mortgage
