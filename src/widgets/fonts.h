#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <string_view>

namespace korvex::widgets {

/// The dynamic property that keeps the font a control was laid out with ("Verdana 36 bold").
inline constexpr char kFontProperty[] = "layoutFont";

/// The font text of a layout: family, points, and " bold" where bold.
QString FontText(std::string_view family, double points, bool bold);

/// Gives `widget` the font, from the installed families that stand in for `family`, and
/// remembers its text.
void ApplyFont(QWidget& widget, std::string_view family, double points, bool bold);

/// Narrows a one-line label's font until its caption fits its width: the desktop's fonts may run
/// wider than those the layout was measured with.
void FitCaption(QLabel& label);

}  // namespace korvex::widgets
