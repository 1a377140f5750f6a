#pragma once

#include <QPalette>

namespace korvex {

/// The light palette the windows were drawn for, every role of every group set, so that no
/// desktop theme fills in a colour of its own.
QPalette LightPalette();

/// Makes `LightPalette()` the application's palette; call before the first widget.
void UseLightPalette();

}  // namespace korvex
