#include "mainwindow/twips.h"

#include <cmath>

#include "mainwindow/layout_table.h"
#include "mainwindow/x11_window_manager.h"

namespace korvex::mainwindow {
namespace {

int ToPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

// A frameless window's outer frame is its client area; asking for it spares a frame size that Qt
// may still hold from before the frame went (the main window drops its frame after a restore).
QRect PixelGeometry(const QWidget& widget) {
  const bool framed = widget.isWindow() && !(widget.windowFlags() & Qt::FramelessWindowHint);
  return framed ? widget.frameGeometry() : widget.geometry();
}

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

QRect TwipsToPixels(const QRect& twips) {
  return {ToPixels(twips.x()), ToPixels(twips.y()), ToPixels(twips.width()),
          ToPixels(twips.height())};
}

void SetTwipsGeometry(QWidget& widget, const QRect& twips) {
  widget.setProperty(kTwipsProperty, twips);
  const QRect pixels = TwipsToPixels(twips);
  // Only frameless windows are placed this way, so their client area is their outer frame.
  widget.setGeometry(pixels);
}

QRect TwipsGeometry(const QWidget& widget) {
  const QRect pixels = PixelGeometry(widget);
  const QVariant stored = widget.property(kTwipsProperty);
  // Pixels are what the window system holds; a remembered twips figure is only trusted while it
  // still rounds to them, so a move or resize by the window system shows through.
  if (stored.isValid()) {
    const QRect twips = stored.toRect();
    const QRect expected = TwipsToPixels(twips);
    QRect out(pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel,
              pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel);
    if (expected.x() == pixels.x()) out.moveLeft(twips.x());
    if (expected.y() == pixels.y()) out.moveTop(twips.y());
    if (expected.width() == pixels.width()) out.setWidth(twips.width());
    if (expected.height() == pixels.height()) out.setHeight(twips.height());
    return out;
  }
  return {pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel, pixels.width() * kTwipsPerPixel,
          pixels.height() * kTwipsPerPixel};
}

void HoldOuterSize(QWidget& window, const QSize& outer_pixels) {
  // The client area is what the frame the platform draws leaves of the outer size, whatever the
  // frame's width on this desktop. Held fixed, so window managers offer neither a border to drag
  // nor a maximize button.
  const QSize client = outer_pixels - FrameSize(window);
  if (window.size() != client || window.minimumSize() != client || window.maximumSize() != client)
    window.setFixedSize(client);
}

}  // namespace korvex::mainwindow
