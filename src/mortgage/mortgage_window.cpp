/*
 * Runs the mortgage calculator window: Load rebuilds every control from the layout, centres and
 * shows the window, and wires the controls to two page objects that read the inputs and show the
 * results. The tab strip decides which frame is visible and what the tips box says. The OK button
 * asks the page of the current tab to calculate, then shows any check message it returns and moves
 * the caret to the control that message names. The fund page's carry-over button hands its results
 * to the repayment page and goes back to the first tab, while the links, F1, F2 and the close box
 * all end in Leave.
 */
#include "mortgage/mortgage_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>

#include "common/virtual_keys.h"
#include "mortgage/fund_page.h"
#include "mortgage/house_controls.h"
#include "mortgage/mortgage_layout.h"
#include "mortgage/repayment_page.h"
#include "resources/pictures/picture_list.h"
#include "widgets/accessible_names.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/key_preview.h"
#include "widgets/link_label.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::mortgage {
namespace {

using widgets::LinkLabel;

constexpr char kCaption[] = "Korvex 按揭贷款计算器";
constexpr int kFirstTab = 0;
constexpr int kSecondTab = 1;

// Used both for the size the window holds and for the resize in Load, so the two always agree.
QSize OuterPixels() {
  return widgets::TwipsToPixels(QRect(0, 0, kHouseWidth, kHouseHeight)).size();
}

}  // namespace

// The flags ask for a title bar, a system menu, a minimise box and a close box, and no maximise
// box. The KeyPreview gets only its second handler, which passes each non-zero key code to
// KeyReleased.
MortgageWindow::MortgageWindow(MessageBox& box, Clock& clock,
                               std::function<void(MortgageExit)> leave)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      box_(box),
      clock_(clock),
      leave_(std::move(leave)),
      outer_size_(*this, OuterPixels()) {
  setObjectName(QStringLiteral("House"));
  setWindowTitle(QString::fromUtf8(kCaption));
  setWindowIcon(ProgramIcon());
  setMouseTracking(true);
  widgets::ApplyFont(*this, "宋体", 10.5, false);
  keys_ = std::make_unique<widgets::KeyPreview>(
      *this, widgets::KeyHandlers{
                 {}, [this](int key_code, int) { return key_code != 0 && KeyReleased(key_code); }});
}

MortgageWindow::~MortgageWindow() = default;

// The controls must exist before the tips can be shown and before the focus can be set. Centring
// uses integer division: a 19200 × 10800 twips screen gives a left of (19200 - 10395) / 2 = 4402
// and a top of (10800 - 5925) / 2 = 2437. HoldSize runs after show() so it acts on the shown
// window.
void MortgageWindow::Load(const QSize& screen_twips) {
  BuildControls();
  tips_ = FillTips();
  ShowTips(TipEvent::WindowOpens);
  const QRect outer((screen_twips.width() - kHouseWidth) / 2,
                    (screen_twips.height() - kHouseHeight) / 2, kHouseWidth, kHouseHeight);
  setProperty(widgets::kTwipsProperty, outer);
  resize(OuterPixels());
  move(widgets::TwipsToPixels(outer).topLeft());
  show();
  HoldSize();
  activateWindow();
  // The term comes first on the first tab, and it has no tip that would replace the default one.
  controls_.value(QStringLiteral("Combo_Years"))->setFocus(Qt::OtherFocusReason);
}

// The pages keep raw pointers into the controls. They are dropped before the widgets are deleted
// and made again only after controls_ holds the new widgets.
void MortgageWindow::BuildControls() {
  // A load starts again from the layout: empty inputs and results, the first tab selected.
  repayment_.reset();
  fund_.reset();
  // Deletes every direct child widget, including those from an earlier Load.
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
  controls_ = BuildHouseControls(*this);
  widgets::NameControlsForScreenReaders(*this);
  repayment_ = std::make_unique<RepaymentPage>(controls_);
  fund_ = std::make_unique<FundPage>(controls_);
  ConnectControls();
}

void MortgageWindow::ConnectControls() {
  auto control = [this](const char* name) { return controls_.value(QString::fromLatin1(name)); };
  auto* tabs = qobject_cast<QTabBar*>(control("Tab_DK"));
  // currentChanged fires only when the index changes. A click on another tab also fires
  // tabBarClicked, so ShowTab runs twice, which does no harm because it only sets visibility and
  // tips.
  connect(tabs, &QTabBar::currentChanged, this, &MortgageWindow::ShowTab);
  // A click on the tab already selected counts as choosing it again.
  connect(tabs, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index >= 0) ShowTab(index);
  });
  // eventFilter picks its behaviour by object name, so a renamed control needs a change in both
  // places.
  for (const char* name : {"Frame_YGLX", "Frame_GJJ", "T_lilv", "Combo_Youhui", "T_AgeYear"})
    control(name)->installEventFilter(this);
  connect(qobject_cast<QComboBox*>(control("Combo_Youhui")), &QComboBox::activated, this,
          [this] { repayment_->DirectionChosen(); });
  connect(qobject_cast<QPushButton*>(control("Cmd_OK")), &QPushButton::clicked, this,
          &MortgageWindow::Calculate);
  connect(qobject_cast<QPushButton*>(control("Cmd_JiSuan")), &QPushButton::clicked, this,
          &MortgageWindow::CarryOver);
  // The results came from these inputs; the ceiling only bounds them, so editing it keeps them.
  for (const char* name : {"T_AgeYear", "T_Pay", "T_Percent"})
    connect(qobject_cast<QLineEdit*>(control(name)), &QLineEdit::textChanged, this,
            [this] { fund_->Clear(); });
  for (const char* name : {"Combo_AgeMonth", "Combo_Sex"})
    connect(qobject_cast<QComboBox*>(control(name)), &QComboBox::activated, this,
            [this] { fund_->Clear(); });
  const std::pair<const char*, MortgageExit> links[] = {{"L_Normal", MortgageExit::Standard},
                                                        {"L_BDS", MortgageExit::Expression}};
  for (const auto& [name, exit] : links) {
    auto* link = qobject_cast<LinkLabel*>(control(name));
    // Each link's lambda keeps its own copy of the exit kind.
    connect(link, &LinkLabel::clicked, this, [this, exit = exit] { Leave(exit); });
  }
}

void MortgageWindow::ShowTips(TipEvent event) {
  auto* box = qobject_cast<QPlainTextEdit*>(controls_.value(QStringLiteral("T_TXT")));
  widgets::SetLinesText(*box, QString::fromStdString(TipsText(tips_, event)));
}

void MortgageWindow::ShowTab(int index) {
  controls_.value(QStringLiteral("Frame_YGLX"))->setVisible(index == kFirstTab);
  controls_.value(QStringLiteral("Frame_GJJ"))->setVisible(index == kSecondTab);
  ShowTips(index == kFirstTab ? TipEvent::FirstTabChosen : TipEvent::SecondTabChosen);
}

// An index that is neither tab does nothing. Only the fund calculation needs today's date.
void MortgageWindow::Calculate() {
  const int tab = qobject_cast<QTabBar*>(controls_.value(QStringLiteral("Tab_DK")))->currentIndex();
  if (tab == kFirstTab)
    ShowMessage(repayment_->Calculate());
  else if (tab == kSecondTab)
    ShowMessage(fund_->Calculate(clock_.Today()));
}

// The frames are switched here directly because setCurrentIndex emits currentChanged only when the
// first tab was not already current. If it was current, the tips stay as they were.
void MortgageWindow::CarryOver() {
  repayment_->TakeCarryOver(fund_->CarryOverResults());
  controls_.value(QStringLiteral("Frame_YGLX"))->setVisible(true);
  controls_.value(QStringLiteral("Frame_GJJ"))->setVisible(false);
  auto* tabs = qobject_cast<QTabBar*>(controls_.value(QStringLiteral("Tab_DK")));
  tabs->setFocus(Qt::OtherFocusReason);
  tabs->setCurrentIndex(kFirstTab);
}

// If there is no message, nothing happens. If the focus name is empty or names no control (the
// lookup gives nullptr), the message is shown and the caret stays where it was.
void MortgageWindow::ShowMessage(const std::optional<CheckMessage>& message) {
  if (!message) return;
  box_.Show(message->kind, message->title, message->text);
  if (message->focus.empty()) return;
  if (QWidget* target = controls_.value(QString::fromStdString(message->focus)))
    target->setFocus(Qt::OtherFocusReason);
}

void MortgageWindow::ResetLinks() {
  for (const char* name : {"L_Normal", "L_BDS"})
    qobject_cast<LinkLabel*>(controls_.value(QString::fromLatin1(name)))->ShowCold();
}

// Focus-in on the three input controls picks their tips, and every other event of theirs goes to
// the default handling. Presses and releases on a frame are swallowed, so the window's own mouse
// handlers never see them, and only a left release shows the frame tip.
bool MortgageWindow::eventFilter(QObject* watched, QEvent* event) {
  const QString name = watched->objectName();
  if (event->type() == QEvent::FocusIn) {
    if (name == QLatin1String("T_lilv")) ShowTips(TipEvent::RateFocused);
    if (name == QLatin1String("Combo_Youhui")) ShowTips(TipEvent::FloatFocused);
    if (name == QLatin1String("T_AgeYear")) ShowTips(TipEvent::BirthYearFocused);
  } else if (name.startsWith(QLatin1String("Frame_"))) {
    // The frames take their own clicks: a click on a frame is no click on the window.
    if (event->type() == QEvent::MouseButtonPress) return true;
    if (event->type() == QEvent::MouseButtonRelease) {
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        ShowTips(TipEvent::FrameBackground);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Accepting the press keeps the release of the same click coming to this window.
void MortgageWindow::mousePressEvent(QMouseEvent* event) { event->accept(); }

void MortgageWindow::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Only the window's own background: a press that a control let through does not count.
  if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
    ShowTips(TipEvent::WindowBackground);
}

// These moves arrive without a button held only because the constructor turns on mouse tracking.
void MortgageWindow::mouseMoveEvent(QMouseEvent* event) {
  // Moves over controls that do not track the mouse arrive here too; only the background resets.
  if (!childAt(event->position().toPoint())) ResetLinks();
  QWidget::mouseMoveEvent(event);
}

void MortgageWindow::HoldSize() { outer_size_.Hold(); }

// The base handler runs first, then the outer size is enforced again.
void MortgageWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  HoldSize();
}

void MortgageWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A window manager reports the frame it drew by the time it activates the window.
  if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::ActivationChange)
    HoldSize();
}

// The close is always accepted, and the callback decides what follows.
void MortgageWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  Leave(MortgageExit::Closed);
}

// Only F1 and F2 are handled and return true. Any other key returns false.
bool MortgageWindow::KeyReleased(int key_code) {
  if (key_code == keys::kF1) {
    Leave(MortgageExit::Standard);
    return true;
  }
  if (key_code == keys::kF2) {
    Leave(MortgageExit::Expression);
    return true;
  }
  return false;
}

// An empty callback makes every exit do nothing.
void MortgageWindow::Leave(MortgageExit exit) {
  // The program may unload this window from inside the call; nothing of it is touched after.
  if (leave_) leave_(exit);
}

}  // namespace korvex::mortgage
