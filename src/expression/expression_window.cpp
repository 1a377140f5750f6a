#include "expression/expression_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include "common/utf8_text.h"
#include "expression/expression_box.h"
#include "expression/expression_layout.h"
#include "mainwindow/accessible_names.h"
#include "mainwindow/control_builder.h"
#include "mainwindow/link_label.h"
#include "mainwindow/twips.h"
#include "resources/pictures/picture_list.h"

namespace korvex::expression {
namespace {

using mainwindow::Colour;

constexpr char kCaption[] = "Korvex 表达式计算器";
constexpr char kLinkRed[] = "255,0,0";
constexpr char kButtonText[] = "buttontext";
constexpr std::size_t kShortestEvaluated = 3;

// System colours are the desktop's own; only red, green and blue change the palette.
void SetRole(QWidget& widget, QPalette::ColorRole role, const Colour& colour) {
  if (!colour.system.empty()) return;
  QPalette palette = widget.palette();
  palette.setColor(role, QColor(colour.red, colour.green, colour.blue));
  widget.setPalette(palette);
}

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

QWidget* MakeControl(const ControlLayout& layout, QWidget* parent) {
  const QString caption = mainwindow::Utf8(layout.caption);
  switch (layout.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(caption, parent);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::Link:
      return new LinkLabel(caption, parent);
    case ControlKind::CheckBox:
      return new QCheckBox(caption, parent);
    case ControlKind::TextBox:
      return new ExpressionBox(parent);
    case ControlKind::Button:
      return new QPushButton(caption, parent);
  }
  return nullptr;
}

void SetLinkColour(QWidget& link, const QColor& colour, const char* recorded) {
  QPalette palette = link.palette();
  palette.setColor(QPalette::WindowText, colour);
  link.setPalette(palette);
  link.setProperty(mainwindow::kColorProperty, QString::fromLatin1(recorded));
}

}  // namespace

ExpressionWindow::ExpressionWindow(std::int16_t start_mode, MessageBox& box, Clipboard& clipboard,
                                   std::function<void(ExpressionExit)> leave)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      start_mode_(start_mode),
      box_(box),
      clipboard_(clipboard),
      leave_(std::move(leave)) {
  setObjectName(QStringLiteral("BDS"));
  setWindowTitle(QString::fromUtf8(kCaption));
  setWindowIcon(ProgramIcon());
  setMouseTracking(true);
  // Key preview: the window sees Esc, F1 and F7 before whichever control has the focus.
  qApp->installEventFilter(this);
}

ExpressionWindow::~ExpressionWindow() {
  if (qApp) qApp->removeEventFilter(this);
}

void ExpressionWindow::Load(const QSize& screen_twips) {
  for (QWidget* control : std::as_const(controls_)) delete control;
  controls_.clear();
  state_ = LoadedExpressionWindow(start_mode_);
  BuildControls();
  BuildPad();
  mainwindow::NameControlsForScreenReaders(*this);
  qobject_cast<QCheckBox*>(controls_.value(QStringLiteral("C_AutoCopy")))
      ->setChecked(state_.C_AutoCopy);

  const QRect outer((screen_twips.width() - kOuterWidth) / 2,
                    (screen_twips.height() - kOuterHeight) / 2, kOuterWidth, kOuterHeight);
  setProperty(mainwindow::kTwipsProperty, outer);
  // From here on the platform reports its frame, which the outer size includes.
  create();
  move(mainwindow::TwipsToPixels(outer).topLeft());
  SizeRule();
  showNormal();
  SizeRule();
  activateWindow();
  expression_->setFocus(Qt::OtherFocusReason);
}

void ExpressionWindow::BuildControls() {
  for (const ControlLayout& layout : ExpressionWindowLayout()) {
    QWidget* widget = MakeControl(layout, this);
    widget->setObjectName(mainwindow::Utf8(layout.name));
    mainwindow::SetTwipsGeometry(*widget,
                                 QRect(layout.left, layout.top, layout.width, layout.height));
    mainwindow::ApplyFont(*widget, layout.font_family, layout.font_points, layout.bold);
    if (auto* label = qobject_cast<QLabel*>(widget)) mainwindow::FitCaption(*label);
    SetRole(*widget, TextRole(layout.kind), layout.color);
    if (layout.kind == ControlKind::TextBox) SetRole(*widget, QPalette::Base, layout.back);
    widget->setProperty(mainwindow::kColorProperty, mainwindow::ColourText(layout.color));
    widget->setProperty(mainwindow::kBackProperty, mainwindow::ColourText(layout.back));
    widget->show();
    controls_.insert(widget->objectName(), widget);
  }
  expression_ = qobject_cast<ExpressionBox*>(controls_.value(QStringLiteral("T_BDS")));
  auto* result = qobject_cast<QLabel*>(controls_.value(QStringLiteral("L_BDS")));
  result->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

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
    auto* link = qobject_cast<LinkLabel*>(controls_.value(QString::fromLatin1(name)));
    connect(link, &LinkLabel::hovered, this, [this, link] { HoverLink(*link); });
    connect(link, &LinkLabel::clicked, this, [this, exit = exit] { Leave(exit); });
  }
  ResetLinks();
}

void ExpressionWindow::BuildPad() {
  for (const PadKey& key : PadLayout()) {
    auto* button = new QPushButton(mainwindow::Utf8(key.caption), this);
    button->setObjectName(mainwindow::Utf8(key.name));
    mainwindow::SetTwipsGeometry(*button, QRect(key.left, key.top, kPadKeyWidth, kPadKeyHeight));
    mainwindow::ApplyFont(*button, kPadFont, key.font_points, false);
    if (!key.tooltip.empty()) button->setToolTip(mainwindow::Utf8(key.tooltip));
    button->setProperty(mainwindow::kColorProperty, QString::fromLatin1(kButtonText));
    button->setProperty(mainwindow::kBackProperty, QStringLiteral("buttonface"));
    button->show();
    controls_.insert(button->objectName(), button);
    connect(button, &QPushButton::clicked, this, [this, &key] { PressPadKey(key); });
  }
}

void ExpressionWindow::PressPadKey(const PadKey& key) {
  switch (key.action) {
    case PadAction::ClearAll:
      expression_->setText(QString());
      break;
    case PadAction::Insert:
      // Over the selection, or at the caret; the caret ends behind the inserted text.
      expression_->insert(mainwindow::Utf8(key.inserts));
      break;
  }
}

void ExpressionWindow::Evaluate() {
  state_.T_BDS = expression_->text().toStdString();
  EvaluateExpression(state_, box_, clipboard_);
  qobject_cast<QLabel*>(controls_.value(QStringLiteral("L_BDS")))
      ->setText(QString::fromStdString(state_.L_BDS));
}

void ExpressionWindow::HoverLink(LinkLabel& link) {
  SetLinkColour(link, QColor(255, 0, 0), kLinkRed);
}

void ExpressionWindow::ResetLinks() {
  const QColor button_text = palette().color(QPalette::ButtonText);
  for (const char* name : {"L_Normal", "L_House"})
    SetLinkColour(*controls_.value(QString::fromLatin1(name)), button_text, kButtonText);
}

void ExpressionWindow::Leave(ExpressionExit exit) {
  // The program may unload this window from inside the call; the copy outlives it.
  const std::function<void(ExpressionExit)> leave = leave_;
  if (leave) leave(exit);
}

void ExpressionWindow::mouseMoveEvent(QMouseEvent* event) {
  // Only the background itself: a move a control passed on is not over the background.
  if (!childAt(event->position().toPoint())) ResetLinks();
  QWidget::mouseMoveEvent(event);
}

bool ExpressionWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyPress) {
    if (key->key() != Qt::Key_Escape) return false;
    // Cmd_CleanAll is the window's cancel button.
    if (auto* clear = qobject_cast<QPushButton*>(controls_.value(QStringLiteral("Cmd_CleanAll"))))
      clear->click();
    return true;
  }
  if (key->isAutoRepeat()) return false;
  if (key->key() == Qt::Key_F1) {
    Leave(ExpressionExit::Standard);
    return true;
  }
  if (key->key() == Qt::Key_F7) {
    Leave(ExpressionExit::Mortgage);
    return true;
  }
  return false;
}

void ExpressionWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  Leave(ExpressionExit::Closed);
}

}  // namespace korvex::expression
