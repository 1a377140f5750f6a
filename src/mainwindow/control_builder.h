#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include "mainwindow/layout_table.h"

namespace korvex::mainwindow {

/// Dynamic properties that keep how a control was laid out: its font
/// ("Verdana 36 bold") and its text and background colours as "R,G,B" or a system colour's name.
inline constexpr char kFontProperty[] = "layoutFont";
inline constexpr char kColorProperty[] = "layoutColor";
inline constexpr char kBackProperty[] = "layoutBack";

/// The dynamic property of a multi-line box that holds its text exactly, CR LF pairs included,
/// where the box itself shows only the lines.
inline constexpr char kExactTextProperty[] = "exactText";

/// Shows `text` in `box` line by line and keeps it exactly in `kExactTextProperty`.
void SetLinesText(QPlainTextEdit& box, const QString& text);

/// `text`, UTF-8, as a QString.
QString Utf8(std::string_view text);

/// A layout colour as the driver reads it: "R,G,B", or a system colour's name.
QString ColourText(const Colour& colour);

/// The font text of the layout: family, points, and " bold" where bold.
QString FontText(std::string_view family, double points, bool bold);

/// Gives `widget` the font and remembers its text.
void ApplyFont(QWidget& widget, std::string_view family, double points, bool bold);

/// Narrows a one-line label's font until its caption fits its width: the desktop's fonts may run
/// wider than those the layout was measured with.
void FitCaption(QLabel& label);

/// Sets the text colour of `widget` to red, green and blue and remembers it.
void ApplyTextColour(QWidget& widget, int red, int green, int blue);

/// Names `widget`, places it at `twips` and gives it its tooltip and font, where they are not
/// empty.
void PlaceControl(QWidget& widget, std::string_view name, const QRect& twips,
                  std::string_view tooltip, std::string_view font_family, double font_points,
                  bool bold);

/// Builds the widget of one control of the main window as `parent`'s child.
QWidget* BuildControl(const ControlLayout& layout, QWidget* parent);

}  // namespace korvex::mainwindow
