// The window's share of every event: what the logic's controls hold becomes what the widgets show.
#include <QComboBox>
#include <QLineEdit>

#include "frame/layout_table.h"
#include "mainwindow/main_window.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/picture_button.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::mainwindow {
namespace {

// Writes only when the text differs. Mirror runs on every event, and an unchanged box is left
// untouched, with no change signal.
void SetText(QLineEdit& box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (box.text() != shown) box.setText(shown);
}

// Compares against the picture property, which holds the index last shown, so the pixmap is
// reloaded only when the index changes.
void SetPicture(widgets::PictureButton& picture, int index) {
  if (picture.property(widgets::kPictureProperty).toInt() != index) picture.ShowPicture(index);
}

// The index is set only when it changes, but the enabled state is applied every time.
void SetCombo(QComboBox& combo, const standard::ComboBox& state) {
  if (combo.currentIndex() != state.index) combo.setCurrentIndex(state.index);
  combo.setEnabled(state.enabled);
}

}  // namespace

// Runs on every event. The widgets are updated in this order: plain texts, pictures and combos
// first; then the display's geometry and font; then the history window, which is created or
// destroyed to follow the logic's flag; then the timers.
void MainWindow::Mirror() {
  const standard::Controls& c = calc_.controls();
  auto& show = *Control<QLineEdit>("T_Show");
  SetText(show, c.display.text);
  widgets::ApplyTextColour(show, c.display.color.red, c.display.color.green, c.display.color.blue);
  auto& sign = *Control<QLineEdit>("T_Sign");
  SetText(sign, c.sign.text);
  sign.setVisible(c.sign.visible);
  SetText(*Control<QLineEdit>("T_Memory"), c.memory.text);
  SetPicture(*Control<widgets::PictureButton>("Img_Sound"), c.voice_switch.picture);
  SetPicture(*Control<widgets::PictureButton>("Img_Copy"), c.auto_copy_switch.picture);
  SetPicture(*Control<widgets::PictureButton>("Img_Paste"), c.capture_switch.picture);
  SetPicture(*Control<widgets::PictureButton>("Img_ThousandSign"), c.separators_switch.picture);
  SetPicture(*Control<widgets::PictureButton>("Img_TwoRows"), c.two_rows_switch.picture);
  SetCombo(*Control<QComboBox>("Combo_Cut"), c.decimal_processing);
  SetCombo(*Control<QComboBox>("Combo_Dot"), c.decimal_places);

  // The two-row layout moves the display down and makes its font smaller.
  const DisplayRow& row = calc_.state().TwoRowsOn ? kTwoRowDisplay : kOneRowDisplay;
  const QRect twips(kDisplayLeft, row.top, kDisplayWidth, row.height);
  // The stored twips rectangle tells whether the row layout changed. This way the font is applied
  // again only when one row turns into two, or back.
  if (show.property(widgets::kTwipsProperty).toRect() != twips) {
    widgets::SetTwipsGeometry(show, twips);
    widgets::ApplyFont(show, kDisplayFont, row.font_points, kDisplayBold);
  }

  if (c.history_window.loaded && !history_) {
    // The lambda reads KeepHistoryWindow each time it is called, so later changes to the value
    // reach the window.
    history_ = std::make_unique<HistoryWindow>([this] { return calc_.values().KeepHistoryWindow; });
  } else if (!c.history_window.loaded && history_) {
    history_->hide();
    // Releasing the pointer empties history_ at once. The widget itself is deleted only when
    // control returns to the event loop.
    history_.release()->deleteLater();
  }
  if (history_) history_->SetHistoryText(c.history_window.box.text);
  MirrorTimers();
}

// The two logic timers follow their enabled flags in the logic's controls, while timer2_ follows a
// flag that the window itself keeps.
void MainWindow::MirrorTimers() {
  // Without live timers only FireTimer ticks them, so scripts decide when time passes.
  if (!live_timers_) return;
  // A timer is touched only when its state must change. QTimer::start on a running timer restarts
  // its interval, so a flag that stays on across events would otherwise keep the timer from ever
  // firing.
  const auto follow = [](QTimer& timer, bool running) {
    if (running && !timer.isActive()) timer.start();
    if (!running && timer.isActive()) timer.stop();
  };
  follow(timer1_, calc_.controls().capture_timer.enabled);
  follow(timer_entry_, calc_.controls().read_out_timer.enabled);
  follow(timer2_, timer2_enabled_);
}

}  // namespace korvex::mainwindow
