#pragma once

#include <QWidget>

#include "frame/layout_table.h"

namespace korvex::mainwindow {

/// Builds the widget of one control of the main window as `parent`'s child.
QWidget* BuildControl(const ControlLayout& layout, QWidget& parent);

}  // namespace korvex::mainwindow
