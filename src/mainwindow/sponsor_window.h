#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

#include "common/desktop_links.h"

namespace korvex::mainwindow {

/// The sponsor window `ColorEgg`: a fixed white window with a single border that asks for
/// voluntary support and links to an online payment site.
class SponsorWindow : public QWidget {
  Q_OBJECT
 public:
  /// `closed` runs when the window closes, by its close box or by `Cmd_Close`; the owner unloads
  /// the window then. `links` must outlive the window.
  SponsorWindow(DesktopLinks& links, std::function<void()> closed);

  /// Centres the window on a screen of `screen_twips` size and shows it.
  void Load(const QSize& screen_twips);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  DesktopLinks& links_;
  std::function<void()> closed_;
};

}  // namespace korvex::mainwindow
