/*
 * Qt adapters behind the program's clipboard, desktop link, clock and screen services. Screen
 * positions and sizes cross between the program and Qt in twips, at 15 to a logical pixel. When
 * there is no clipboard or primary screen, the adapters give empty text or zero sizes instead of
 * failing. Placement tells apart Wayland, an X server with a window manager, and every other case.
 */
#include "qt_platform_services.h"

#include <QClipboard>
#include <QDate>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <limits>

#include "widgets/x11_window_manager.h"

namespace korvex {
namespace {

// For example, a screen 1920 pixels wide is 28800 twips wide.
constexpr int kTwipsPerPixel = 15;

}  // namespace

std::string QtClipboard::Text() const {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard == nullptr ? std::string() : clipboard->text().toStdString();
}

void QtClipboard::SetText(const std::string& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
  }
}

void QtDesktopLinks::Open(const std::string& url) {
  // Qt hands the address to the desktop's handler (xdg-open) itself; no shell sees the text.
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

YearMonth QtClock::Today() const {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month()};
}

int QtScreen::WidthTwips() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? 0 : screen->geometry().width() * kTwipsPerPixel;
}

int QtScreen::HeightTwips() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? 0 : screen->geometry().height() * kTwipsPerPixel;
}

ScreenArea QtScreen::AreaAt(int x, int y) const {
  // The integer division truncates toward zero, so 29 twips becomes pixel 1 and -7 twips becomes
  // pixel 0.
  const QPoint point(x / kTwipsPerPixel, y / kTwipsPerPixel);
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) {
    // Off every screen (a window pushed past the desktop's edge): the nearest one.
    int nearest = std::numeric_limits<int>::max();
    for (const QScreen* candidate : QGuiApplication::screens()) {
      const QRect area = candidate->geometry();
      // The distance on each axis is zero while the point lies within that side's span. For
      // example, with an area from 0 to 1919 and x at 2000, dx is 81. The sum is a city-block
      // distance, and because the comparison is strict, a tie keeps the screen listed first.
      const int dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
      const int dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
      if (dx + dy < nearest) {
        nearest = dx + dy;
        screen = candidate;
      }
    }
  }
  // Reached only when Qt lists no screens at all; the result is a default ScreenArea.
  if (screen == nullptr) return {};
  const QRect area = screen->geometry();
  return {area.x() * kTwipsPerPixel, area.y() * kTwipsPerPixel, area.width() * kTwipsPerPixel,
          area.height() * kTwipsPerPixel};
}

WindowPlacement QtScreen::Placement() const {
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QLatin1String("wayland"))) return WindowPlacement::Unknown;
  const std::optional<bool> managed = widgets::X11WindowManagerRuns();
  // When X11WindowManagerRuns gives no answer, the placement is treated as Free, the same as
  // having no window manager.
  return managed.value_or(false) ? WindowPlacement::OnScreen : WindowPlacement::Free;
}

}  // namespace korvex
