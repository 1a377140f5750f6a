/*
 * Builds and runs the expression calculator window: on each Load it throws away the old controls,
 * resets the state, builds the controls and pad from the layout tables and centres the window.
 * Changes to the text box and check box are mirrored into state_. Evaluation hands state_ to
 * EvaluateExpression and copies the result into L_BDS. F1, F7, the two links and closing all go
 * through Leave, which hands the chosen exit to the callback given at construction. Esc clicks the
 * clear button. The frame's size is held at every event that may reveal it.
 */
#include "expression/expression_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QWindow>

#include "common/utf8_text.h"
#include "expression/expression_box.h"
#include "expression/expression_layout.h"
#include "resources/pictures/picture_list.h"
#include "widgets/accessible_names.h"
#include "widgets/colours.h"
#include "widgets/control_factory.h"
#include "widgets/fonts.h"
#include "widgets/key_preview.h"
#include "widgets/link_label.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::expression {
namespace {

constexpr char kCaption[] = "Korvex 表达式计算器";
// Enter evaluates only expressions of at least this many characters: "1+2" is evaluated, "12" is
// not.
constexpr std::size_t kShortestEvaluated = 3;

// The palette role that carries a control's text colour; labels, links and check boxes use
// WindowText.
QPalette::ColorRole TextRole(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
      return QPalette::Text;
    case ControlKind::Button:
      return QPalette::ButtonText;
    default:
      return QPalette::WindowText;
  }
}

// Builds the widget for one layout row without placing it; the caption is plain text, so markup in
// it is shown as typed.
QWidget* MakeControl(const ControlLayout& layout, QWidget* parent) {
  const QString caption = widgets::Utf8(layout.caption);
  switch (layout.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(caption, parent);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::Link: {
      auto* link = new widgets::LinkLabel(caption, parent);
      link->SetHoverColours(kRedColour, kButtonTextColour);
      return link;
    }
    case ControlKind::CheckBox:
      return new QCheckBox(caption, parent);
    case ControlKind::TextBox:
      return new ExpressionBox(parent);
    case ControlKind::Button:
      return new QPushButton(caption, parent);
  }
  return nullptr;
}

}  // namespace

// The flags give a title bar, system menu, minimize and close buttons and no maximize button. The
// outer size is fixed from the layout's twips.
ExpressionWindow::ExpressionWindow(std::int16_t start_mode, MessageBox& box, Clipboard& clipboard,
                                   std::function<void(ExpressionExit)> leave)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      start_mode_(start_mode),
      box_(box),
      clipboard_(clipboard),
      leave_(std::move(leave)),
      outer_size_(*this, widgets::TwipsToPixels(QRect(0, 0, kOuterWidth, kOuterHeight)).size()) {
  // The object name is set before any control exists.
  setObjectName(QStringLiteral("BDS"));
  setWindowTitle(QString::fromUtf8(kCaption));
  setWindowIcon(ProgramIcon());
  // Lets mouseMoveEvent see moves with no button held, so the links go cold when the pointer
  // leaves them for the background.
  setMouseTracking(true);
  // Key preview: the window sees Esc, F1 and F7 before whichever control has the focus.
  keys_ = std::make_unique<widgets::KeyPreview>(
      *this, widgets::KeyHandlers{[this](const QKeyEvent& key) { return KeyPressed(key); },
                                  [this](int key_code, int) { return KeyReleased(key_code); }});
}

ExpressionWindow::~ExpressionWindow() = default;

// Can be called more than once: each call starts from a fresh state and fresh controls, with auto
// copy as start_mode_ gives it.
void ExpressionWindow::Load(const QSize& screen_twips) {
  for (QWidget* control : std::as_const(controls_)) delete control;
  controls_.clear();
  state_ = LoadedExpressionWindow(start_mode_);
  BuildControls();
  BuildPad();
  widgets::NameControlsForScreenReaders(*this);
  // The box is ticked only after it is connected in BuildControls, so its toggled signal also
  // writes the state field it was read from.
  qobject_cast<QCheckBox*>(controls_.value(QStringLiteral("C_AutoCopy")))
      ->setChecked(state_.C_AutoCopy);

  // Centres the window in twips, e.g. a 19200-twip-wide screen gives left (19200 − 6855) / 2 =
  // 6172.
  const QRect outer((screen_twips.width() - kOuterWidth) / 2,
                    (screen_twips.height() - kOuterHeight) / 2, kOuterWidth, kOuterHeight);
  setProperty(widgets::kTwipsProperty, outer);
  // From here on the platform reports its frame, which the outer size includes.
  create();
  // The window handle exists only after create(), so the filter can be installed only here; it
  // lets eventFilter see the first Expose.
  windowHandle()->installEventFilter(this);
  move(widgets::TwipsToPixels(outer).topLeft());
  // Held before showing and again after, because the platform may report a frame only once the
  // window is shown.
  SizeRule();
  showNormal();
  SizeRule();
  activateWindow();
  // The caret starts in the expression box, so typing goes straight in.
  expression_->setFocus(Qt::OtherFocusReason);
}

void ExpressionWindow::BuildControls() {
  for (const ControlLayout& layout : ExpressionWindowLayout()) {
    QWidget* widget = MakeControl(layout, this);
    widgets::PlaceControl(*widget, layout.name,
                          QRect(layout.left, layout.top, layout.width, layout.height), {},
                          layout.font_family, layout.font_points, layout.bold);
    // Each caption that is a QLabel is fitted after its font is set.
    if (auto* label = qobject_cast<QLabel*>(widget)) widgets::FitCaption(*label);
    widgets::SetRole(*widget, TextRole(layout.kind), layout.color);
    // A text box's background is painted through the Base role, not the window's background role.
    if (layout.kind == ControlKind::TextBox) widgets::SetRole(*widget, QPalette::Base, layout.back);
    widgets::ApplyColour(*widget, layout.color);
    widgets::ApplyBackColour(*widget, layout.back);
    widget->show();
    controls_.insert(widget->objectName(), widget);
  }
  // The lookups by name depend on PlaceControl having set each object name to the layout's name.
  expression_ = qobject_cast<ExpressionBox*>(controls_.value(QStringLiteral("T_BDS")));
  auto* result = qobject_cast<QLabel*>(controls_.value(QStringLiteral("L_BDS")));
  result->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // Keeps the state's expression in step with every edit, typed or inserted by the pad.
  connect(expression_, &QLineEdit::textChanged, this,
          [this](const QString& text) { state_.T_BDS = text.toStdString(); });
  connect(expression_, &ExpressionBox::enterTyped, this, [this] {
    if (utf8::Length(state_.T_BDS) >= kShortestEvaluated) Evaluate();
  });
  connect(qobject_cast<QCheckBox*>(controls_.value(QStringLiteral("C_AutoCopy"))),
          &QCheckBox::toggled, this, [this](bool ticked) { state_.C_AutoCopy = ticked; });
  connect(qobject_cast<QPushButton*>(controls_.value(QStringLiteral("Cmd_BDS"))),
          &QPushButton::clicked, this, &ExpressionWindow::Evaluate);

  const std::pair<const char*, ExpressionExit> links[] = {{"L_Normal", ExpressionExit::Standard},
                                                          {"L_House", ExpressionExit::Mortgage}};
  for (const auto& [name, exit] : links) {
    auto* link = qobject_cast<widgets::LinkLabel*>(controls_.value(QString::fromLatin1(name)));
    // The init-capture copies the loop's binding into the lambda, so each link keeps its own exit
    // after the loop ends.
    connect(link, &widgets::LinkLabel::clicked, this, [this, exit = exit] { Leave(exit); });
  }
  // Links start in their normal colour.
  ResetLinks();
}

void ExpressionWindow::BuildPad() {
  for (const PadKey& key : PadLayout()) {
    auto* button = new QPushButton(widgets::Utf8(key.caption), this);
    widgets::PlaceControl(*button, key.name, QRect(key.left, key.top, kPadKeyWidth, kPadKeyHeight),
                          key.tooltip, kPadFont, key.font_points, false);
    widgets::ApplyColour(*button, kButtonTextColour);
    widgets::ApplyBackColour(*button, kButtonFaceColour);
    button->show();
    controls_.insert(button->objectName(), button);
    // The reference points into the pad table, which lives for the whole run, so it stays valid as
    // long as the button.
    connect(button, &QPushButton::clicked, this, [this, &key] { PressPadKey(key); });
  }
}

// Clearing empties the box; through textChanged the state's expression becomes empty too.
void ExpressionWindow::PressPadKey(const PadKey& key) {
  switch (key.action) {
    case PadAction::ClearAll:
      expression_->setText(QString());
      break;
    case PadAction::Insert:
      // Over the selection, or at the caret; the caret ends behind the inserted text.
      expression_->insert(widgets::Utf8(key.inserts));
      break;
  }
}

// Reads the text afresh rather than trusting the mirrored copy, then shows whatever result
// EvaluateExpression left, also after an error.
void ExpressionWindow::Evaluate() {
  state_.T_BDS = expression_->text().toStdString();
  EvaluateExpression(state_, box_, clipboard_);
  qobject_cast<QLabel*>(controls_.value(QStringLiteral("L_BDS")))
      ->setText(QString::fromStdString(state_.L_BDS));
}

// Puts both links back in their normal colour.
void ExpressionWindow::ResetLinks() {
  for (const char* name : {"L_Normal", "L_House"})
    qobject_cast<widgets::LinkLabel*>(controls_.value(QString::fromLatin1(name)))->ShowCold();
}

// The callback is called only when one was given.
void ExpressionWindow::Leave(ExpressionExit exit) {
  // The program may unload this window from inside the call; the copy outlives it.
  const std::function<void(ExpressionExit)> leave = leave_;
  if (leave) leave(exit);
}

// A move over a child control is not reset here, so a link under the pointer keeps its hover
// colour.
void ExpressionWindow::mouseMoveEvent(QMouseEvent* event) {
  // Only the background itself: a move a control passed on is not over the background.
  if (!childAt(event->position().toPoint())) ResetLinks();
  QWidget::mouseMoveEvent(event);
}

// Returns false so the Expose still reaches the window.
bool ExpressionWindow::eventFilter(QObject* watched, QEvent* event) {
  // By the time the window is first shown on the screen the window manager has told the frame
  // it put around it; mutter neither moves nor activates the window after that.
  if (event->type() == QEvent::Expose && watched == windowHandle()) SizeRule();
  return false;
}

// Returning true consumes Esc, so the control with the focus never sees it. Other keys return
// false and go on.
bool ExpressionWindow::KeyPressed(const QKeyEvent& key) {
  if (key.key() != Qt::Key_Escape) return false;
  // Cmd_CleanAll is the window's cancel button.
  if (auto* clear = qobject_cast<QPushButton*>(controls_.value(QStringLiteral("Cmd_CleanAll"))))
    clear->click();
  return true;
}

// F1 and F7 act on release, compared in the calculators' key numbers; other releases go on
// unhandled.
bool ExpressionWindow::KeyReleased(int key_code) {
  if (key_code == widgets::VirtualKeyCode(Qt::Key_F1)) {
    Leave(ExpressionExit::Standard);
    return true;
  }
  if (key_code == widgets::VirtualKeyCode(Qt::Key_F7)) {
    Leave(ExpressionExit::Mortgage);
    return true;
  }
  return false;
}

// The close is always accepted; the callback then decides what happens next.
void ExpressionWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  Leave(ExpressionExit::Closed);
}

}  // namespace korvex::expression
