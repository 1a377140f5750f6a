#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>

#include "common/colour.h"

namespace korvex::widgets {

/// Dynamic properties that keep a control's text and background colours as laid out: "R,G,B" or a
/// system colour's name, as the driver reads them.
inline constexpr char kColorProperty[] = "layoutColor";
inline constexpr char kBackProperty[] = "layoutBack";

/// A layout colour as the driver reads it: "R,G,B", or a system colour's name.
QString ColourText(const Colour& colour);

/// Sets `role` of `widget`'s palette to `colour` where it is red, green and blue; a system colour
/// leaves the desktop's own.
void SetRole(QWidget& widget, QPalette::ColorRole role, const Colour& colour);

/// Sets the text colour of `widget` to red, green and blue and remembers it.
void ApplyTextColour(QWidget& widget, int red, int green, int blue);

/// Gives `widget` the text colour `colour` (a system colour by name, looked up in its palette, or
/// red, green and blue) and remembers it.
void ApplyColour(QWidget& widget, const Colour& colour);

/// Gives `widget` the background colour `colour` and remembers it.
void ApplyBackColour(QWidget& widget, const Colour& colour);

}  // namespace korvex::widgets
