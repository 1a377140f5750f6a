#include "frame/docking.h"

#include <algorithm>

namespace korvex::mainwindow {

bool DockAfterMove(WindowRect& window, DockStrips& strips, const ScreenArea& screen) {
  const int left_edge = screen.left;
  const int top_edge = screen.top;
  const int right_edge = screen.left + screen.width;
  const int right_limit = right_edge - window.width - kDockMargin;
  // Away from the edges the strips keep what they showed; undocked, they no longer slide it.
  if (window.left >= left_edge + kDockMargin && window.top >= top_edge + kDockMargin &&
      window.left <= right_limit)
    return false;
  strips = DockStrips{};
  // The top wins over the left and the left over the right: a window dropped into the top-left
  // corner docks at the top. The bottom edge never docks.
  if (window.top < top_edge + kDockMargin) {
    window.top = top_edge;
    strips.top = false;
  } else if (window.left < left_edge + kDockMargin) {
    window.left = left_edge;
    strips.left = false;
  } else {
    window.left = right_edge - window.width;
    strips.right = false;
  }
  return true;
}

bool AutoHideToggle(bool docked, WindowRect& window, const DockStrips& strips,
                    const ScreenArea& screen) {
  if (!docked || window.width >= kNoSlideWidth) return false;
  const int left_edge = screen.left;
  const int top_edge = screen.top;
  const int right_edge = screen.left + screen.width;
  // Only one strip is hidden at a time, so at most one of these moves the window; hidden, it
  // leaves its outer sliver on the screen, which brings it back out.
  if (!strips.left)
    window.left = window.left < left_edge ? left_edge : left_edge + kPeekSize - window.width;
  if (!strips.top)
    window.top = window.top < top_edge ? top_edge : top_edge + kPeekSize - window.height;
  if (!strips.right)
    window.left =
        window.left >= right_edge - kPeekSize ? right_edge - window.width : right_edge - kPeekSize;
  return true;
}

WindowRect SliverOnScreen(const WindowRect& window, const DockStrips& strips,
                          const ScreenArea& screen) {
  const int right_edge = screen.left + screen.width;
  WindowRect sliver = window;
  // Hidden is read from the place as the slide reads it; the sliver keeps at least the peek size
  // so that a window pushed further out still leaves something to touch.
  if (!strips.left && window.left < screen.left) {
    sliver.left = screen.left;
    sliver.width = std::max(window.left + window.width - screen.left, kPeekSize);
  } else if (!strips.top && window.top < screen.top) {
    sliver.top = screen.top;
    sliver.height = std::max(window.top + window.height - screen.top, kPeekSize);
  } else if (!strips.right && window.left >= right_edge - kPeekSize) {
    sliver.left = std::min(window.left, right_edge - kPeekSize);
    sliver.width = right_edge - sliver.left;
  }
  return sliver;
}

void RealignAfterWidthChange(bool docked, WindowRect& window, const DockStrips& strips,
                             const ScreenArea& screen) {
  if (docked && !strips.right) window.left = screen.left + screen.width - window.width;
}

}  // namespace korvex::mainwindow
