#pragma once

#include <QWidget>

namespace korvex::widgets {

/// Gives every control of `window` that shows no caption of its own the name a screen reader
/// reads: its tooltip, else the caption that labels it on the window (the one to its left on its
/// row, else the one above it), else the name it has in the program. Call once the window's
/// controls are built.
void NameControlsForScreenReaders(QWidget& window);

}  // namespace korvex::widgets
