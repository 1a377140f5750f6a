#include "mainwindow/docking.h"

namespace korvex::mainwindow {

bool DockAfterMove(WindowRect& window, DockStrips& strips, const Screen& screen) {
  const int screen_width = screen.WidthTwips();
  const int right_limit = screen_width - window.width - kDockMargin;
  // Away from the edges the strips keep what they showed; undocked, they no longer slide it.
  if (window.left >= kDockMargin && window.top >= kDockMargin && window.left <= right_limit)
    return false;
  strips = DockStrips{};
  // The top wins over the left and the left over the right: a window dropped into the top-left
  // corner docks at the top. The bottom edge never docks.
  if (window.top < kDockMargin) {
    window.top = 0;
    strips.top = false;
  } else if (window.left < kDockMargin) {
    window.left = 0;
    strips.left = false;
  } else {
    window.left = screen_width - window.width;
    strips.right = false;
  }
  return true;
}

bool AutoHideToggle(bool docked, WindowRect& window, const DockStrips& strips,
                    const Screen& screen) {
  if (!docked || window.width >= kNoSlideWidth) return false;
  const int screen_width = screen.WidthTwips();
  // Only one strip is hidden at a time, so at most one of these moves the window; hidden, it
  // leaves its outer sliver on the screen, which brings it back out.
  if (!strips.left) window.left = window.left < 0 ? 0 : kPeekSize - window.width;
  if (!strips.top) window.top = window.top < 0 ? 0 : kPeekSize - window.height;
  if (!strips.right)
    window.left = window.left >= screen_width - kPeekSize ? screen_width - window.width
                                                          : screen_width - kPeekSize;
  return true;
}

void RealignAfterWidthChange(bool docked, WindowRect& window, const DockStrips& strips,
                             const Screen& screen) {
  if (docked && !strips.right) window.left = screen.WidthTwips() - window.width;
}

}  // namespace korvex::mainwindow
