/*
 * Program owns the program-wide values, a standard calculator that lives for the whole run, and at
 * most one loaded calculator window: main, expression or mortgage. Start hands the command line to
 * StartProgram, which calls back Open with the chosen window. Each window reports its exit through
 * a callback, and the Leave methods then discard it, open the target and, as the last step, end
 * the Qt loop if nothing is loaded. Discard only hides the window and schedules its deletion, so
 * the window object stays alive until the callback that asked for the switch has returned.
 */
#include "program.h"

#include <QCoreApplication>
#include <QSize>

#include "expression/expression_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/sponsor_window.h"
#include "mortgage/mortgage_window.h"

namespace korvex {
namespace {

// An unload: the window goes without asking its close box, and is deleted once the handler
// that asked for it has returned.
template <typename Window>
void Discard(Window*& window) {
  if (!window) return;
  window->hide();
  window->deleteLater();
  window = nullptr;
}

}  // namespace

// standard_ is built from values_ and services_, so it relies on both being declared, and
// therefore initialized, before it. It gets this Program as its WindowFocus, which lets the
// calculator reach FocusWindow whether or not a main window is loaded.
Program::Program(const PlatformServices& services)
    : services_(services),
      standard_(std::make_unique<standard::StandardCalculator>(
          values_, *services_.clip_player, *services_.clipboard,
          static_cast<standard::WindowFocus&>(*this))) {}

// Only windows still loaded at destruction are deleted here; Discard nulls each pointer, so a
// discarded window is never deleted twice.
Program::~Program() {
  delete main_window_;
  delete expression_window_;
  delete mortgage_window_;
}

bool Program::Start(std::string_view command_line) {
  return StartProgram(values_, command_line, *services_.message_box, *this);
}

std::vector<std::string> Program::LoadedWindows() const {
  std::vector<std::string> names;
  for (const QWidget* window : LoadedWindowWidgets()) {
    // A minimized window counts as shown and gets no "(hidden)" mark; the main window hidden while
    // the sponsor window shows is listed as "NAME(hidden)".
    const bool shown = window->isVisible() || window->isMinimized();
    names.push_back(window->objectName().toStdString() + (shown ? "" : "(hidden)"));
  }
  return names;
}

std::vector<QWidget*> Program::LoadedWindowWidgets() const {
  std::vector<QWidget*> windows;
  if (expression_window_) windows.push_back(expression_window_);
  if (mortgage_window_) windows.push_back(mortgage_window_);
  if (main_window_) {
    windows.push_back(main_window_);
    // The history and sponsor windows count as loaded, so Running stays true while the sponsor
    // window has the main window hidden.
    if (auto* history = main_window_->History()) windows.push_back(history);
    // Shown only while the main window is hidden, so it is always loaded after the history.
    if (auto* sponsor = main_window_->Sponsor()) windows.push_back(sponsor);
  }
  return windows;
}

bool Program::Running() const { return !LoadedWindowWidgets().empty(); }

QSize Program::ScreenTwips() const {
  return {services_.screen->WidthTwips(), services_.screen->HeightTwips()};
}

void Program::Open(StartWindow window) {
  // One calculator window at a time: each opening follows the unload of the one before.
  if (main_window_ || expression_window_ || mortgage_window_) return;
  switch (window) {
    case StartWindow::Standard:
      // The callbacks capture this, so each window must not outlive the Program; the destructor
      // deletes any window still loaded.
      main_window_ = new mainwindow::MainWindow(
          *standard_, *services_.tray, *services_.desktop_links, *services_.screen,
          [this](standard::ControlId control) { PerformWindowControl(control); },
          services_.live_timers);
      main_window_->Load(ScreenTwips());
      break;
    case StartWindow::Expression:
      expression_window_ = new expression::ExpressionWindow(
          values_.StartMode, *services_.message_box, *services_.clipboard,
          [this](expression::ExpressionExit exit) { LeaveExpressionWindow(exit); });
      expression_window_->Load(ScreenTwips());
      break;
    case StartWindow::Mortgage:
      mortgage_window_ = new mortgage::MortgageWindow(
          *services_.message_box, *services_.clock,
          [this](mortgage::MortgageExit exit) { LeaveMortgageWindow(exit); });
      mortgage_window_->Load(ScreenTwips());
      break;
    case StartWindow::None:
      break;
  }
}

void Program::FocusWindow() {
  if (main_window_) main_window_->TakeFocus();
}

void Program::PerformWindowControl(standard::ControlId control) {
  switch (control) {
    case standard::ControlId::Exit:
      CloseMainWindow();
      break;
    case standard::ControlId::ExpressionCalculator:
      LeaveMainWindow(StartWindow::Expression);
      break;
    case standard::ControlId::MortgageCalculator:
      LeaveMainWindow(StartWindow::Mortgage);
      break;
    default:
      break;
  }
}

void Program::UnloadMainWindow() {
  if (!main_window_) return;
  // The flag is cleared before the window's own Unload runs, so that Unload sees it false.
  values_.KeepHistoryWindow = false;
  main_window_->Unload();
  Discard(main_window_);
}

void Program::CloseMainWindow() {
  UnloadMainWindow();
  EndIfNoWindow();
}

void Program::LeaveMainWindow(StartWindow target) {
  UnloadMainWindow();
  // Open refuses while any window is loaded, so the old window must be discarded and its pointer
  // nulled first. EndIfNoWindow comes last so the moment between the two windows never ends the
  // run. For example, leaving for the mortgage calculator discards the main window, loads the
  // mortgage window, and Running is then true again.
  Open(target);
  EndIfNoWindow();
}

void Program::LeaveExpressionWindow(expression::ExpressionExit exit) {
  Discard(expression_window_);
  // An exit value that names neither calculator opens nothing, so EndIfNoWindow then ends the run.
  if (exit == expression::ExpressionExit::Standard) Open(StartWindow::Standard);
  if (exit == expression::ExpressionExit::Mortgage) Open(StartWindow::Mortgage);
  EndIfNoWindow();
}

void Program::LeaveMortgageWindow(mortgage::MortgageExit exit) {
  Discard(mortgage_window_);
  if (exit == mortgage::MortgageExit::Standard) Open(StartWindow::Standard);
  if (exit == mortgage::MortgageExit::Expression) Open(StartWindow::Expression);
  EndIfNoWindow();
}

void Program::EndIfNoWindow() {
  // Called only after a switch has finished.
  if (!Running()) QCoreApplication::quit();
}

}  // namespace korvex
