#pragma once

#include <QWidget>

#include "frame/panel_layout.h"

namespace korvex::mainwindow {

/// Builds the widget of one control of the information panel or the sponsor window as
/// `parent`'s child, placed in twips, with its caption, tooltip, font and colour.
QWidget* BuildPanelControl(const PanelControl& layout, QWidget* parent);

}  // namespace korvex::mainwindow
