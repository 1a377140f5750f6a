#pragma once

#include <QWidget>

#include "common/control_description.h"

namespace korvex::widgets {

/// Builds the control `control` describes as `parent`'s child and returns it: named, placed,
/// given its font, colours, tooltip and texts, shown or hidden. `own`, where given, is the
/// window's own widget of the kind's class (a text box or a tab strip that does more), made as
/// `parent`'s child; it is set up in place of a new one.
QWidget* BuildControl(const ControlDescription& control, QWidget& parent, QWidget* own = nullptr);

}  // namespace korvex::widgets
