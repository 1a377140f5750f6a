#pragma once

#include "common/screen.h"

namespace korvex::mainwindow {

/// A window's place on the screen in twips.
struct WindowRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

/// Which of the three docking strips are shown (`Pic_shang`, `Pic_zuo`, `Pic_you`); the hidden
/// one names the side the window is docked at.
struct DockStrips {
  bool top = true;
  bool left = true;
  bool right = true;
  friend bool operator==(const DockStrips&, const DockStrips&) = default;
};

/// A move that ends less than this far from the top, left or right edge docks there.
inline constexpr int kDockMargin = 285;
/// What stays on the screen of a window slid behind its edge.
inline constexpr int kPeekSize = 50;
/// A docked window at least this wide (the information panel is open) does not slide.
inline constexpr int kNoSlideWidth = 10000;

/// The docking rule once the mouse button that moved the window is released, on the screen the
/// window was dropped on: near its top, left or right edge the window snaps flush to it and that
/// side's strip hides. Returns the new value of `Docked`.
bool DockAfterMove(WindowRect& window, DockStrips& strips, const ScreenArea& screen);

/// The slide of a docked window behind its edge and back, run by a mouse movement over a strip.
/// Returns true when the window is to take the focus (it is docked and not too wide to slide).
bool AutoHideToggle(bool docked, WindowRect& window, const DockStrips& strips,
                    const ScreenArea& screen);

/// What stays on the screen of a window slid behind the edge it is docked at: the strip along
/// that edge, `kPeekSize` deep. A window that is not slid away is returned as it is. Where a
/// window manager keeps every window on the screen, the hidden window becomes this sliver.
WindowRect SliverOnScreen(const WindowRect& window, const DockStrips& strips,
                          const ScreenArea& screen);

/// After a width change a window docked at the right edge stays flush with it.
void RealignAfterWidthChange(bool docked, WindowRect& window, const DockStrips& strips,
                             const ScreenArea& screen);

}  // namespace korvex::mainwindow
