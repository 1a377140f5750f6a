#pragma once

#include <QWidget>

#include "mainwindow/layout_table.h"

namespace korvex::mortgage {

/// Gives `widget` the text colour `colour` (a system colour by name, or red, green and blue) and
/// records it in the layout's colour property.
void ApplyColour(QWidget& widget, const mainwindow::Colour& colour);

/// A link's caption red while the mouse is over it, the system's button-text colour otherwise.
void SetLinkHot(QWidget& link, bool hot);

/// Gives `widget` the background colour `colour` and records it in the layout's back property.
void ApplyBackColour(QWidget& widget, const mainwindow::Colour& colour);

}  // namespace korvex::mortgage
