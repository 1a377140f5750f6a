#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <string_view>

namespace korvex::widgets {

/// Gives `widget` the font, from the installed families that stand in for `family`, which the
/// widget keeps as the family's name.
void ApplyFont(QWidget& widget, std::string_view family, double points, bool bold);

/// Narrows a one-line label's font until its caption fits its width: the desktop's fonts may run
/// wider than those the layout was measured with.
void FitCaption(QLabel& label);

/// Gives `widget` `font`, which may be narrowed from `designed_points` to fit a text, and keeps
/// the size it was narrowed from.
void SetFittedFont(QWidget& widget, const QFont& font, double designed_points);

/// The size of `widget`'s font before a narrowing to fit; its font's size where it was not
/// narrowed.
double DesignedPoints(const QWidget& widget);

/// The font `widget` shows, as laid out: family (by the name it was given, while the font holds
/// the families that stand in for it), size (before a narrowing to fit), and " bold" where bold:
/// "Verdana 36 bold".
QString ShownFont(const QWidget& widget);

}  // namespace korvex::widgets
