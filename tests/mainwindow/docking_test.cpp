// The docking rule at the end of a move, the slide behind the edge and back, and the re-alignment
// after a width change, in twips on a 19200-wide screen unless a row says otherwise.
#include <gtest/gtest.h>

#include <string>

#include "frame/docking.h"

namespace korvex::mainwindow {
namespace {

// ScreenArea reads as left, top, width, height: the second screen's right edge is 19200 + 28800 =
// 48000, and its top is at 1500.
constexpr ScreenArea kScreen{0, 0, 19200, 10800};
// A second screen right of the first one and lower down: its own edges count.
constexpr ScreenArea kSecondScreen{19200, 1500, 28800, 16200};

// The three flags are top, left and right, in that order; the false one marks the docked side
// whose strip is hidden.
constexpr DockStrips kAllShown{};
constexpr DockStrips kTopHidden{false, true, true};
constexpr DockStrips kLeftHidden{true, false, true};
constexpr DockStrips kRightHidden{true, true, false};

// One drop: the rect where the move ended and the strips at that moment, checked against what
// DockAfterMove returns and leaves in both.
struct DropCase {
  const char* name;
  WindowRect dropped;
  DockStrips strips_before;
  bool docked;
  WindowRect placed;
  DockStrips strips_after;
};

TEST(DockAfterMove, SnapsToTheNearestEdgeOrLeavesTheWindowAlone) {
  // Rects are left, top, width, height, and the reach is 284 twips. 10800 + 8115 leaves a gap of
  // 285 to the right edge and stays put, while 10801 leaves 284 and docks at 19200 - 8115 = 11085;
  // from the left edge, 284 docks and 285 does not. Near both left and top, the top wins. A window
  // already past an edge docks to it. The bottom edge does not dock here, even when touched. With
  // the panel open, 7000 + 11964 leaves 236 and docks at 19200 - 11964 = 7236.
  const DropCase cases[] = {
      {"near the right edge",
       {11000, 2000, 8115, 5540},
       kAllShown,
       true,
       {11085, 2000, 8115, 5540},
       kRightHidden},
      {"one twip inside the right margin",
       {10801, 2000, 8115, 5540},
       kAllShown,
       true,
       {11085, 2000, 8115, 5540},
       kRightHidden},
      {"exactly at the right margin",
       {10800, 2000, 8115, 5540},
       kAllShown,
       false,
       {10800, 2000, 8115, 5540},
       kAllShown},
      {"284 from the left edge",
       {284, 2000, 8115, 5540},
       kAllShown,
       true,
       {0, 2000, 8115, 5540},
       kLeftHidden},
      {"285 from the left edge",
       {285, 2000, 8115, 5540},
       kAllShown,
       false,
       {285, 2000, 8115, 5540},
       kAllShown},
      {"top-left corner goes to the top",
       {100, 100, 8115, 5540},
       kAllShown,
       true,
       {100, 0, 8115, 5540},
       kTopHidden},
      {"above the screen",
       {5000, -500, 8115, 5540},
       kAllShown,
       true,
       {5000, 0, 8115, 5540},
       kTopHidden},
      {"left of the screen",
       {-3000, 2000, 8115, 5540},
       kAllShown,
       true,
       {0, 2000, 8115, 5540},
       kLeftHidden},
      {"touching only the bottom edge",
       {5000, 5260, 8115, 5540},
       kAllShown,
       false,
       {5000, 5260, 8115, 5540},
       kAllShown},
      {"below the screen",
       {5000, 9000, 8115, 5540},
       kAllShown,
       false,
       {5000, 9000, 8115, 5540},
       kAllShown},
      // Away from the edges the strips keep what they showed, even the hidden one.
      {"undocked away from the left",
       {5000, 2000, 8115, 5540},
       kLeftHidden,
       false,
       {5000, 2000, 8115, 5540},
       kLeftHidden},
      // Docking again shows every strip before it hides the new side's.
      {"from the left to the top",
       {3000, 200, 8115, 5540},
       kLeftHidden,
       true,
       {3000, 0, 8115, 5540},
       kTopHidden},
      {"panel open near the right edge",
       {7000, 2000, 11964, 5540},
       kAllShown,
       true,
       {7236, 2000, 11964, 5540},
       kRightHidden},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    // DockAfterMove changes the rect and the strips in place, so copies are passed and both are
    // compared afterwards.
    WindowRect window = c.dropped;
    DockStrips strips = c.strips_before;
    EXPECT_EQ(DockAfterMove(window, strips, kScreen), c.docked);
    EXPECT_EQ(window, c.placed);
    EXPECT_EQ(strips, c.strips_after);
  }
}

// focus is what AutoHideToggle returns; after is the rect it leaves.
struct SlideCase {
  const char* name;
  bool docked;
  DockStrips strips;
  WindowRect before;
  bool focus;
  WindowRect after;
};

TEST(AutoHideToggle, SlidesADockedWindowBehindItsEdgeAndBack) {
  // A slid-away window keeps 50 twips on screen: left goes to 50 - 8115 = -8065, top to 50 - 5540
  // = -5490, or 50 - 1755 = -1705 in mini mode, and right to 19200 - 50 = 19150. A second toggle
  // brings each one back. A panel-wide window and an undocked one stay put and return false.
  const SlideCase cases[] = {
      {"left, shown: slides in",
       true,
       kLeftHidden,
       {0, 2000, 8115, 5540},
       true,
       {-8065, 2000, 8115, 5540}},
      {"left, hidden: slides out",
       true,
       kLeftHidden,
       {-8065, 2000, 8115, 5540},
       true,
       {0, 2000, 8115, 5540}},
      {"top, shown", true, kTopHidden, {3000, 0, 8115, 5540}, true, {3000, -5490, 8115, 5540}},
      {"top in mini mode",
       true,
       kTopHidden,
       {3000, 0, 8115, 1755},
       true,
       {3000, -1705, 8115, 1755}},
      {"top in mini mode, hidden",
       true,
       kTopHidden,
       {3000, -1705, 8115, 1755},
       true,
       {3000, 0, 8115, 1755}},
      {"right, shown",
       true,
       kRightHidden,
       {11085, 2000, 8115, 5540},
       true,
       {19150, 2000, 8115, 5540}},
      {"right, hidden",
       true,
       kRightHidden,
       {19150, 2000, 8115, 5540},
       true,
       {11085, 2000, 8115, 5540}},
      {"panel open does not slide",
       true,
       kRightHidden,
       {7236, 2000, 11964, 5540},
       false,
       {7236, 2000, 11964, 5540}},
      {"undocked: nothing",
       false,
       kLeftHidden,
       {0, 2000, 8115, 5540},
       false,
       {0, 2000, 8115, 5540}},
      // After a load every strip shows: docked from an earlier visit, the window takes the focus
      // but does not move.
      {"docked, every strip shown",
       true,
       kAllShown,
       {5000, 2000, 8115, 5540},
       true,
       {5000, 2000, 8115, 5540}},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    WindowRect window = c.before;
    // The strips tell which side is docked; the rect is changed in place.
    EXPECT_EQ(AutoHideToggle(c.docked, window, c.strips, kScreen), c.focus);
    EXPECT_EQ(window, c.after);
  }
}

TEST(Docking, OnASecondScreenItsOwnEdgesCount) {
  // Near its left edge (19200 + 284) and near its right edge (48000 - 8115 - 284).
  WindowRect window{19484, 5000, 8115, 5540};
  DockStrips strips;
  // The window docks flush at the screen's own left edge, 19200, not at 0, and its slide leaves 50
  // twips: 19200 + 50 - 8115.
  EXPECT_TRUE(DockAfterMove(window, strips, kSecondScreen));
  EXPECT_EQ(window, (WindowRect{19200, 5000, 8115, 5540}));
  EXPECT_EQ(strips, kLeftHidden);
  EXPECT_TRUE(AutoHideToggle(true, window, strips, kSecondScreen));
  EXPECT_EQ(window.left, 19200 + 50 - 8115);
  window = {39601, 5000, 8115, 5540};
  strips = kAllShown;
  // 39601 + 8115 = 47716, which lands flush at 48000 - 8115 = 39885; the slide then leaves 50
  // twips short of 48000.
  EXPECT_TRUE(DockAfterMove(window, strips, kSecondScreen));
  EXPECT_EQ(window.left, 48000 - 8115);
  EXPECT_TRUE(AutoHideToggle(true, window, kRightHidden, kSecondScreen));
  EXPECT_EQ(window.left, 48000 - 50);
  // Its top is lower than the first screen's: 1784 is near it, 1785 is not.
  window = {25000, 1784, 8115, 5540};
  strips = kAllShown;
  EXPECT_TRUE(DockAfterMove(window, strips, kSecondScreen));
  EXPECT_EQ(window.top, 1500);
  // The strips still hold the top dock from the case above; 1785 is 285 below the top at 1500,
  // beyond the 284-twip reach.
  window = {25000, 1785, 8115, 5540};
  EXPECT_FALSE(DockAfterMove(window, strips, kSecondScreen));
}

TEST(SliverOnScreen, IsThePartOfASlidAwayWindowThatStaysOnTheScreen) {
  // The sliver is the window cut back to the screen. With the panel opened while hidden, -8065 +
  // 11964 = 3899 twips stay visible; pushed out to -9000, it still gives a 50-twip sliver at the
  // edge. A top-docked window and one with every strip shown come back unchanged, even when partly
  // off screen.
  const struct {
    const char* name;
    DockStrips strips;
    WindowRect window;
    ScreenArea screen;
    WindowRect sliver;
  } cases[] = {
      {"left", kLeftHidden, {-8065, 2000, 8115, 5540}, kScreen, {0, 2000, 50, 5540}},
      {"top", kTopHidden, {3000, -5490, 8115, 5540}, kScreen, {3000, 0, 8115, 50}},
      {"top in mini mode", kTopHidden, {3000, -1705, 8115, 1755}, kScreen, {3000, 0, 8115, 50}},
      {"right", kRightHidden, {19150, 2000, 8115, 5540}, kScreen, {19150, 2000, 50, 5540}},
      {"left, panel opened while hidden",
       kLeftHidden,
       {-8065, 2000, 11964, 5540},
       kScreen,
       {0, 2000, 3899, 5540}},
      {"left of the second screen",
       kLeftHidden,
       {19200 + 50 - 8115, 5000, 8115, 5540},
       kSecondScreen,
       {19200, 5000, 50, 5540}},
      {"pushed wholly off the left: still a sliver",
       kLeftHidden,
       {-9000, 2000, 8115, 5540},
       kScreen,
       {0, 2000, 50, 5540}},
      // Shown windows and undocked ones stay as they are.
      {"left, shown", kLeftHidden, {0, 2000, 8115, 5540}, kScreen, {0, 2000, 8115, 5540}},
      {"right, shown", kRightHidden, {11085, 2000, 8115, 5540}, kScreen, {11085, 2000, 8115, 5540}},
      {"top-docked, partly left of the screen",
       kTopHidden,
       {-3000, 0, 8115, 5540},
       kScreen,
       {-3000, 0, 8115, 5540}},
      {"every strip shown",
       kAllShown,
       {-8065, 2000, 8115, 5540},
       kScreen,
       {-8065, 2000, 8115, 5540}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SliverOnScreen(c.window, c.strips, c.screen), c.sliver);
  }
}

TEST(RealignAfterWidthChange, KeepsOnlyARightDockedWindowFlushWithTheEdge) {
  const ScreenArea& screen = kScreen;
  // Opening the panel moves a right-docked window left by 3849 twips, closing moves it back.
  WindowRect window{11085, 2000, 11964, 5540};
  // 3849 is 11964 - 8115, so the right side stays at 19200: 19200 - 11964 = 7236.
  RealignAfterWidthChange(true, window, kRightHidden, screen);
  EXPECT_EQ(window.left, 7236);
  window.width = 8115;
  // Back to 8115 wide, flush again at 19200 - 8115 = 11085.
  RealignAfterWidthChange(true, window, kRightHidden, screen);
  EXPECT_EQ(window.left, 11085);
  // Left-docked, top-docked or not docked at all: a window at 0 keeps its left side when it
  // widens.
  for (const DockStrips strips : {kLeftHidden, kTopHidden, kAllShown}) {
    WindowRect left{0, 2000, 11964, 5540};
    RealignAfterWidthChange(true, left, strips, screen);
    EXPECT_EQ(left.left, 0);
  }
  // Not docked: the right strip's state is ignored and nothing moves.
  WindowRect undocked{11085, 2000, 11964, 5540};
  RealignAfterWidthChange(false, undocked, kRightHidden, screen);
  EXPECT_EQ(undocked.left, 11085);
}

}  // namespace
}  // namespace korvex::mainwindow
