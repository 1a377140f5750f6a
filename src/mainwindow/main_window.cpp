/*
 * Builds the standard calculator's window from the layout table and ties its buttons, pictures,
 * combos, keys and timers to the StandardCalculator. Every path calls the logic first and then
 * Mirror, so the widgets show the logic's new state. Controls the logic marks as window controls
 * are handled here (history, information panel) or passed to window_control_. Load arms the window
 * (tray icon, logic, size, centring, start options) and Unload takes it down in reverse.
 */
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "frame/layout_table.h"
#include "mainwindow/sponsor_window.h"
#include "mainwindow/start_options.h"
#include "resources/pictures/picture_list.h"
#include "widgets/accessible_names.h"
#include "widgets/colours.h"
#include "widgets/control_factory.h"
#include "widgets/fonts.h"
#include "widgets/picture_button.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::mainwindow {

using standard::ControlId;

namespace {
// Intervals: Timer1 ticks each second, Timer_EntryS every 400 ms, Timer2 every 10 ms.
constexpr int kTimer1Ms = 1000;
constexpr int kTimerEntryMs = 400;
constexpr int kTimer2Ms = 10;
}  // namespace

MainWindow::MainWindow(standard::StandardCalculator& calc, TrayIcon& tray, DesktopLinks& links,
                       const Screen& screen, std::function<void(ControlId)> window_control,
                       bool live_timers)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      calc_(calc),
      tray_(tray),
      links_(links),
      screen_(screen),
      window_control_(std::move(window_control)),
      live_timers_(live_timers) {
  setObjectName(QStringLiteral("Ruvadavo"));
  setWindowIcon(ProgramIcon());
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  timer1_.setInterval(kTimer1Ms);
  timer_entry_.setInterval(kTimerEntryMs);
  timer2_.setInterval(kTimer2Ms);
  // Each timeout goes through FireTimer by name, so a real tick and a direct FireTimer call take
  // the same path.
  connect(&timer1_, &QTimer::timeout, this, [this] { FireTimer(QStringLiteral("Timer1")); });
  connect(&timer_entry_, &QTimer::timeout, this,
          [this] { FireTimer(QStringLiteral("Timer_EntryS")); });
  connect(&timer2_, &QTimer::timeout, this, [this] { FireTimer(QStringLiteral("Timer2")); });
  // Must come after BuildControls, because ConnectControls looks the widgets up in controls_ by
  // name.
  BuildControls();
  ConnectControls();
  // Every key of the window is the calculator's, whichever control has the focus.
  key_preview_ = std::make_unique<widgets::KeyPreview>(
      *this, widgets::KeyHandlers{
                 [this](const QKeyEvent& key) {
                   // Escape goes to PressEscape; any other key passes only its first UTF-16 unit,
                   // and only below 128, so 'é' is ignored. Returning true marks every key as
                   // handled.
                   if (key.key() == Qt::Key_Escape) {
                     calc_.PressEscape();
                     Mirror();
                   } else if (!key.text().isEmpty()) {
                     const char16_t character = key.text().at(0).unicode();
                     if (character < 128) {
                       const auto control = calc_.TypeCharacter(character);
                       Mirror();
                       // A character the logic maps to a window control is performed after
                       // mirroring, so the display is already current.
                       if (control) PerformWindowControl(*control);
                     }
                   }
                   return true;
                 },
                 [this](int key_code, int modifiers) {
                   const auto control = calc_.ReleaseKey(key_code, modifiers);
                   Mirror();
                   if (control) PerformWindowControl(*control);
                   return true;
                 },
                 /*take_repeats=*/true,
             });
}

MainWindow::~MainWindow() = default;

// Widgets are keyed by object name for ConnectControls and Control<T>; screen-reader names are
// given once all of them exist.
void MainWindow::BuildControls() {
  for (const ControlDescription& control : MainWindowLayout()) {
    QWidget* widget = widgets::BuildControl(control, *this);
    controls_.insert(widget->objectName(), widget);
  }
  widgets::NameControlsForScreenReaders(*this);
}

void MainWindow::ConnectControls() {
  // A control name with no widget, or one that is neither a push button nor a picture button, gets
  // no click connection.
  for (std::size_t i = 0; i < standard::kControlCount; ++i) {
    const auto control = static_cast<ControlId>(i);
    const std::string_view name = standard::ControlName(control);
    QWidget* widget = controls_.value(widgets::Utf8(name));
    if (auto* button = qobject_cast<QPushButton*>(widget))
      connect(button, &QPushButton::clicked, this, [this, control] { Perform(control); });
    else if (auto* picture = qobject_cast<widgets::PictureButton*>(widget))
      connect(picture, &widgets::PictureButton::clicked, this,
              [this, control] { Perform(control); });
  }
  connect(Control<widgets::PictureButton>("Img_Small"), &widgets::PictureButton::clicked, this,
          &MainWindow::Minimize);
  connect(Control<widgets::PictureButton>("Img_Mini"), &widgets::PictureButton::clicked, this,
          &MainWindow::ToggleMiniMode);
  // On hover, the title buttons are reset, then only the hovered one shows its listed picture.
  const std::pair<const char*, int> hovers[] = {
      {"Img_Small", 14}, {"Img_Mini", 16}, {"Img_Exit", 18}};
  for (const auto& [name, picture] : hovers) {
    auto* button = Control<widgets::PictureButton>(name);
    connect(button, &widgets::PictureButton::hovered, this, [this, button, picture = picture] {
      ResetTitleButtons();
      button->ShowPicture(picture);
    });
  }
  // Tracking plus this window as filter lets moves over these controls reach eventFilter even with
  // no button held.
  for (const char* name :
       {"T_Show", "T_ShowB", "T_Memory", "Pic_shang", "Pic_zuo", "Pic_you", "Pic_xia"}) {
    controls_.value(QString::fromLatin1(name))->setMouseTracking(true);
    controls_.value(QString::fromLatin1(name))->installEventFilter(this);
  }
  // activated fires only on a user's choice, so setting the index from Mirror does not loop back
  // into the logic.
  connect(Control<QComboBox>("Combo_Cut"), &QComboBox::activated, this, [this](int index) {
    calc_.ChooseCut(index);
    Mirror();
  });
  connect(Control<QComboBox>("Combo_Dot"), &QComboBox::activated, this, [this](int index) {
    calc_.ChooseDot(index);
    Mirror();
  });
}

// The sliver filter gets the first look; only QWidget targets reach the frame-drag filter.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (FilterSliverMouse(watched, event)) return true;
  auto* control = qobject_cast<QWidget*>(watched);
  if (control && FilterFrameMouse(*control, event)) return true;
  return QWidget::eventFilter(watched, event);
}

void MainWindow::Perform(ControlId control) {
  calc_.Click(control);
  Mirror();
  if (standard::IsWindowControl(control)) PerformWindowControl(control);
}

void MainWindow::PerformWindowControl(ControlId control) {
  // History and the information panel stay inside this window; everything else goes to the
  // callback, and nothing happens if it is empty.
  if (control == ControlId::HistoryButton) {
    ShowHistory();
    return;
  }
  if (control == ControlId::InformationPanel) {
    ClickLogo();
    return;
  }
  if (window_control_) window_control_(control);
}

void MainWindow::ShowHistory() {
  if (!history_) return;
  history_->show();
}

void MainWindow::Load(const QSize& screen_twips) {
  // Kept on top by the window flags; the icon comes first, then the frame's size.
  tray_.Add(TrayTip(), [this] { RestoreFromMinimized(); });
  calc_.Load();
  SetTwipsSize(kNormalWidth, kNormalHeight);
  SizeRule();
  // Centres in twips, e.g. a 19200-wide screen and a 4000-wide window give a left edge of 7600.
  const QRect twips = property(widgets::kTwipsProperty).toRect();
  widgets::SetTwipsGeometry(
      *this, QRect((screen_twips.width() - twips.width()) / 2,
                   (screen_twips.height() - twips.height()) / 2, twips.width(), twips.height()));
  ResetTitleButtons();
  // The start options decide whether Timer2's one-shot switch to strip mode is armed.
  timer2_enabled_ = ApplyStartOptions(calc_, calc_.values());
  Mirror();
  show();
  TakeFocus();
}

void MainWindow::Unload() {
  timer1_.stop();
  timer_entry_.stop();
  timer2_.stop();
  timer2_enabled_ = false;
  drag_.reset();
  if (sponsor_) {
    sponsor_->hide();
    // Released from the unique_ptr and deleted later, so the deletion happens back in the event
    // loop, not during the current event.
    sponsor_.release()->deleteLater();
  }
  if (history_) {
    // The logic hears of the history window's unload before the widget goes.
    calc_.UnloadHistoryWindow();
    history_->hide();
    history_.release()->deleteLater();
  }
  tray_.Remove();
  calc_.Unload();
  hide();
}

// Returns false only for an unknown name; Timer1 or Timer_EntryS with its flag off still mirrors
// and returns true.
bool MainWindow::FireTimer(const QString& name) {
  if (name == QLatin1String("Timer1")) {
    if (calc_.controls().capture_timer.enabled) calc_.TickCapture();
  } else if (name == QLatin1String("Timer_EntryS")) {
    if (calc_.controls().read_out_timer.enabled) calc_.TickReadOut();
  } else if (name == QLatin1String("Timer2")) {
    // One shot: the strip mode right after the window was first shown whole.
    if (!timer2_enabled_) return true;
    // Cleared before toggling, so a later tick cannot switch the mode back.
    timer2_enabled_ = false;
    ToggleMiniMode();
  } else {
    return false;
  }
  Mirror();
  return true;
}

void MainWindow::TakeFocus() {
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A close from the window system (Alt+F4 under a window manager) leaves like the exit button.
  event->ignore();
  if (window_control_) window_control_(ControlId::Exit);
}

}  // namespace korvex::mainwindow
