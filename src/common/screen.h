#pragma once

namespace korvex {

/// A screen's place on the desktop, in twips from the desktop's top-left corner.
struct ScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

/// How the window system treats the places the program gives its windows.
enum class WindowPlacement {
  Free,      ///< a window stands where it is put, also past the screen's edges
  OnScreen,  ///< a window manager keeps every window on the screen
  Unknown,   ///< the program can neither place its windows nor learn where they stand
};

/// The size of the screen the windows stand on, in twips.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual int WidthTwips() const = 0;
  virtual int HeightTwips() const = 0;
  /// The screen that holds the point (`x`, `y`), or the nearest one; a desktop of one screen has
  /// only that one.
  virtual ScreenArea AreaAt(int /*x*/, int /*y*/) const {
    return {0, 0, WidthTwips(), HeightTwips()};
  }
  /// How the window system treats window places now; a window manager may come or go meanwhile.
  virtual WindowPlacement Placement() const { return WindowPlacement::Free; }
};

}  // namespace korvex
