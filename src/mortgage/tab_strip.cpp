/*
 * Draws a tab widget's page frame under the tabs, then the tabs over it, so a bare tab bar looks
 * like a tabbed page.
 */
#include "mortgage/tab_strip.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace korvex::mortgage {

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent) {
  setExpanding(false);
  setDrawBase(false);
}

void TabStrip::paintEvent(QPaintEvent* event) {
  if (count() > 0) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    const int tabs_bottom = tabRect(0).bottom() + 1;
    // The frame's top starts on the tabs' last pixel row, so it overlaps their bottom edge.
    pane.rect = rect().adjusted(0, tabs_bottom - 1, 0, 0);
    pane.shape = shape();
    pane.tabBarSize = QSize(tabRect(count() - 1).right() + 1, tabs_bottom);
    pane.tabBarRect = QRect(0, 0, pane.tabBarSize.width(), tabs_bottom);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, pane);
  }
  QTabBar::paintEvent(event);
}

}  // namespace korvex::mortgage
