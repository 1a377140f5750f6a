#pragma once

#include <QHash>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "common/desktop_links.h"
#include "common/screen.h"
#include "frame/docking.h"
#include "mainwindow/history_window.h"
#include "mainwindow/tray_icon.h"
#include "standard/standard_calculator.h"
#include "widgets/key_preview.h"

namespace korvex::mainwindow {

class SponsorWindow;

/// The standard calculator's window `Ruvadavo`: frameless, on top, without a task-bar button. It
/// shows the logic's controls and hands the logic every click, key and tick. Its members live in
/// main_window.cpp (building, clicks and keys) and in one main_window_PART.cpp for each part
/// named below.
class MainWindow : public QWidget {
  Q_OBJECT
 public:
  /// `window_control` performs the controls that lead away from this window (exit, the other
  /// calculators). `links` opens the panel's mail and web links; `screen` gives the screen width
  /// the docking measures from. Timers run on their own only when `live_timers` is true;
  /// otherwise only `FireTimer` fires them. The services must outlive the window.
  MainWindow(standard::StandardCalculator& calc, TrayIcon& tray, DesktopLinks& links,
             const Screen& screen, std::function<void(standard::ControlId)> window_control,
             bool live_timers);
  ~MainWindow() override;

  /// The load steps, centred on a screen of `screen_twips` size.
  void Load(const QSize& screen_twips);
  /// The unload: the history window goes, the icon is removed.
  void Unload();

  /// The history window, null while it is not loaded.
  HistoryWindow* History() const { return history_.get(); }
  /// The sponsor window, null while it is not loaded.
  SponsorWindow* Sponsor() const { return sponsor_.get(); }
  /// The information panel's control `name`, the panel being built at the first ask (it is built
  /// only when it is first needed); null for a name the panel has no control of.
  QWidget* PanelControl(const QString& name);
  /// Fires timer `name` once if it is running; false for a name the window has no timer of.
  bool FireTimer(const QString& name);
  /// The window system restores the minimized window.
  void RestoreFromMinimized();
  /// Takes the keyboard focus.
  void TakeFocus();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void BuildControls();
  void ConnectControls();
  void Perform(standard::ControlId control);
  void PerformWindowControl(standard::ControlId control);
  void ShowHistory();
  // Mirrors the logic's controls into the widgets (main_window_mirror.cpp).
  void Mirror();
  void MirrorTimers();
  // The frame's rules (main_window_frame.cpp).
  void ResetTitleButtons();
  void ToggleMiniMode();
  void Minimize();
  void SizeRule();
  void SetFramed(bool framed);
  void SetTwipsSize(int width, int height);
  // The information panel and the sponsor window (main_window_panel.cpp).
  void BuildPanel();
  void ClickLogo();
  void ChoosePanelBox(std::size_t box);
  void OpenSponsorWindow();
  void CloseSponsorWindow();
  // Moving the window with the mouse (main_window_drag.cpp).
  bool FilterFrameMouse(QWidget& control, QEvent* event);
  void BeginDrag(const QPointF& screen_position);
  void FollowDrag(const QPointF& screen_position);
  // Where the window stands and the docking at the screen edges (main_window_dock.cpp).
  void EndDrag();
  void RealignDocked();
  // The window's place; behind a sliver, the whole window slid away.
  WindowRect Place() const;
  // The place the window system shows the window at, sliver or whole.
  WindowRect Shown() const;
  void SetPlace(const WindowRect& place);
  DockStrips Strips() const;
  // The slide behind the screen edge and the sliver it leaves (main_window_slide.cpp).
  void AutoHide();
  // Puts the window at `place`, or the sliver of it where a window manager would keep it on the
  // screen.
  void ShowPlace(const WindowRect& place);
  bool ShowsSliver() const;
  // Lays the cover over a sliver, or takes it away once the window is whole again.
  void CoverSliver();
  bool FilterSliverMouse(QObject* watched, QEvent* event);
  template <typename T>
  T* Control(const char* name) const;

  standard::StandardCalculator& calc_;
  TrayIcon& tray_;
  DesktopLinks& links_;
  const Screen& screen_;
  std::function<void(standard::ControlId)> window_control_;
  bool live_timers_;
  QHash<QString, QWidget*> controls_;
  std::unique_ptr<HistoryWindow> history_;
  std::unique_ptr<SponsorWindow> sponsor_;
  bool panel_built_ = false;
  std::unique_ptr<widgets::KeyPreview> key_preview_;
  QTimer timer1_;
  QTimer timer_entry_;
  QTimer timer2_;
  bool timer2_enabled_ = false;
  bool in_size_rule_ = false;
  bool mirroring_ = false;
  // A move by the mouse in progress: where the button went down on the screen (pixels) and
  // where the window stood then (twips).
  struct Drag {
    QPointF press;
    QRect start;
  };
  std::optional<Drag> drag_;
  // The screen the window docked on; the slide and the re-alignment keep to its edges even while
  // the slid-away window stands mostly on a neighbouring screen.
  ScreenArea dock_screen_;
  // The whole window while the window system shows only its sliver at the edge.
  std::optional<WindowRect> slid_;
  QWidget* sliver_cover_ = nullptr;
  // Where the window stood when the sponsor window hid it.
  QRect place_before_sponsor_;
};

template <typename T>
T* MainWindow::Control(const char* name) const {
  return qobject_cast<T*>(controls_.value(QString::fromLatin1(name)));
}

}  // namespace korvex::mainwindow
