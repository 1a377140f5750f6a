#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>

#include "common/colour.h"

namespace korvex::widgets {

/// The palette role `widget` draws its text with: Text in text boxes, ButtonText on buttons and
/// drop-down lists the user cannot type into, WindowText in labels, check boxes, frames and tabs.
QPalette::ColorRole TextRole(const QWidget& widget);

/// The palette role of `widget`'s background: Base behind text boxes and drop-down lists' items,
/// Button behind buttons, Window elsewhere.
QPalette::ColorRole BackRole(const QWidget& widget);

/// Sets the text colour of `widget` to red, green and blue.
void ApplyTextColour(QWidget& widget, int red, int green, int blue);

/// Gives `widget` the text colour `colour`: red, green and blue, or a system colour by name,
/// which the widget keeps as the colour's name.
void ApplyColour(QWidget& widget, const Colour& colour);

/// Gives `widget` the background colour `colour`, in the same way.
void ApplyBackColour(QWidget& widget, const Colour& colour);

/// The text colour `widget` holds, as "R,G,B", or a system colour's name where the widget was
/// given one and still holds what the name stands for on this desktop.
QString ShownTextColour(const QWidget& widget);

/// The background colour `widget` shows, in the same form: its own where it paints one, else
/// that of what lies behind it.
QString ShownBackColour(const QWidget& widget);

}  // namespace korvex::widgets
