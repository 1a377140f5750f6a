#pragma once

#include <QWidget>

#include "frame/panel_layout.h"

namespace korvex::mainwindow {

/// Builds the widget of one control of the information panel or the sponsor window as
/// `parent`'s child, placed in twips, with its caption, tooltip, font and colour.
QWidget* BuildPanelControl(const PanelControl& layout, QWidget& parent);

/// Gives a caption the text colour `colour` (a system colour follows the desktop) and remembers
/// it for the driver.
void SetCaptionColour(QWidget& widget, const Colour& colour);

}  // namespace korvex::mainwindow
