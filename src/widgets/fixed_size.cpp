#include "widgets/fixed_size.h"

#include "widgets/x11_window_manager.h"

namespace korvex::widgets {
namespace {

// What the frame adds to the window's size. Qt keeps the frame it read before mutter had drawn
// its own (none), so the window manager's own figure is asked for where there is one.
QSize FrameSize(const QWidget& window) {
  if (const std::optional<QMargins> extents = X11FrameExtents(window)) {
    const qreal ratio = window.devicePixelRatioF();
    return {qRound((extents->left() + extents->right()) / ratio),
            qRound((extents->top() + extents->bottom()) / ratio)};
  }
  return window.frameGeometry().size() - window.size();
}

}  // namespace

FixedOuterSize::FixedOuterSize(QWidget& window, QSize outer_pixels)
    : window_(window), outer_pixels_(outer_pixels) {}

void FixedOuterSize::Hold() {
  if (holding_ || window_.isMinimized()) return;
  holding_ = true;
  if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
    window_.setWindowState(window_.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  const QSize client = outer_pixels_ - FrameSize(window_);
  if (window_.size() != client || window_.minimumSize() != client ||
      window_.maximumSize() != client)
    window_.setFixedSize(client);
  holding_ = false;
}

}  // namespace korvex::widgets
