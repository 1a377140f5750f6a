#pragma once

#include <QTabBar>

namespace korvex::mortgage {

/// A tab strip as tall as its pages: the tabs along its top and the page's border below them,
/// so the frames laid over it look like its pages.
class TabStrip : public QTabBar {
  Q_OBJECT
 public:
  explicit TabStrip(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace korvex::mortgage
