#pragma once

#include <QSize>
#include <QWidget>

namespace korvex::widgets {

/// Holds a framed window at one outer size, its frame included, whatever the frame's width on
/// this desktop: window managers then offer neither a border to drag nor a maximize button.
class FixedOuterSize {
 public:
  FixedOuterSize(QWidget& window, QSize outer_pixels);

  /// Takes the window out of maximized or full screen and gives its client area what the frame
  /// leaves of the outer size. A minimized window is left alone, and so is a call from inside
  /// the resize this one causes.
  void Hold();

  const QSize& OuterPixels() const { return outer_pixels_; }

 private:
  QWidget& window_;
  QSize outer_pixels_;
  bool holding_ = false;
};

}  // namespace korvex::widgets
