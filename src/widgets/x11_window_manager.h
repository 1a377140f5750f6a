#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace korvex::widgets {

/// Whether a window manager runs on the X server the program talks to; nullopt off X11.
std::optional<bool> X11WindowManagerRuns();

/// The frame the X window manager drew around `window`, in device pixels, as it announces it
/// (_NET_FRAME_EXTENTS); nullopt off X11, before the window exists, or without an announcement.
std::optional<QMargins> X11FrameExtents(const QWidget& window);

/// Sets the initial state in the window's WM_HINTS back to normal. Qt sets it to iconic when the
/// program minimizes the window and leaves it so when the window manager restores the window;
/// the next time the window is shown the window manager would map it minimized again.
void X11ForgetIconicStart(const QWidget& window);

}  // namespace korvex::widgets
