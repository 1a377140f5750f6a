#include "widgets/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "widgets/picture_button.h"

namespace korvex::widgets {
namespace {

// Controls that neither show a caption nor carry a tooltip, and have no caption beside them
// either: the display rows, the title bar's pictures, the boxes that fill a window or a panel.
const QHash<QString, QString>& OwnNames() {
  static const QHash<QString, QString> names = {
      {QStringLiteral("T_Show"), QStringLiteral("计算结果")},
      {QStringLiteral("T_ShowB"), QStringLiteral("当前计算式")},
      {QStringLiteral("T_Memory"), QStringLiteral("缓存标志")},
      {QStringLiteral("Img_Small"), QStringLiteral("最小化")},
      {QStringLiteral("Img_Mini"), QStringLiteral("只显示计算结果")},
      {QStringLiteral("Img_Exit"), QStringLiteral("退出")},
      {QStringLiteral("T_Hist"), QStringLiteral("历史计算步骤")},
      {QStringLiteral("T_SM"), QStringLiteral("帮助说明")},
      {QStringLiteral("T_KJJ"), QStringLiteral("快捷键列表")},
      {QStringLiteral("T_BQ"), QStringLiteral("版权声明")},
  };
  return names;
}

// A caption is a label that shows text; a picture shows none, and so needs a name itself.
bool IsCaption(const QWidget& widget) {
  const auto* label = qobject_cast<const QLabel*>(&widget);
  return label && !qobject_cast<const PictureButton*>(label) && !label->text().isEmpty();
}

// Buttons, check boxes, tabs and labels are read by what they show.
bool ShowsOwnCaption(const QWidget& widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    return !button->text().isEmpty();
  if (qobject_cast<const QTabBar*>(&widget)) return true;
  return qobject_cast<const QLabel*>(&widget) && !qobject_cast<const PictureButton*>(&widget);
}

bool NeedsName(const QWidget& widget) {
  return qobject_cast<const PictureButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractScrollArea*>(&widget) ||
         qobject_cast<const QAbstractButton*>(&widget);
}

// The caption a reader of the form sees for `control`: the nearest one to its left whose middle
// lies within the control's height, else the nearest one above that overlaps its width.
QLabel* CaptionBeside(const QWidget& control) {
  const QRect place = control.geometry();
  QLabel* left = nullptr;
  QLabel* above = nullptr;
  for (QObject* sibling : control.parentWidget()->children()) {
    auto* widget = qobject_cast<QWidget*>(sibling);
    if (!widget || widget == &control || !IsCaption(*widget)) continue;
    auto* label = static_cast<QLabel*>(widget);
    const QRect at = label->geometry();
    const int middle = at.center().y();
    if (at.right() < place.left() && middle >= place.top() && middle <= place.bottom()) {
      if (!left || at.right() > left->geometry().right()) left = label;
    } else if (at.bottom() <= place.top() && at.left() < place.right() &&
               at.right() > place.left()) {
      if (!above || at.bottom() > above->geometry().bottom()) above = label;
    }
  }
  return left ? left : above;
}

// The colon that ends a caption is not part of what it names.
QString WithoutColon(QString text) {
  text = text.trimmed();
  while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A))) text.chop(1);
  return text;
}

// The tab bar's scroll arrows, a list's or a text box's inner parts: Qt names them with their
// control.
bool InsideAnotherControl(const QWidget& widget, const QWidget& window) {
  for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
    if (NeedsName(*up) || qobject_cast<const QTabBar*>(up)) return true;
  return false;
}

void NameControl(QWidget& control, const QWidget& window) {
  if (InsideAnotherControl(control, window) || !NeedsName(control) || ShowsOwnCaption(control) ||
      !control.accessibleName().isEmpty())
    return;
  QString name = control.toolTip();
  if (name.isEmpty()) name = OwnNames().value(control.objectName());
  if (name.isEmpty()) {
    if (QLabel* caption = CaptionBeside(control)) {
      name = WithoutColon(caption->text());
      // Screen readers on Linux take a list's name from the label that points at it; the
      // list's own name is its chosen item there.
      if (!caption->buddy()) caption->setBuddy(&control);
    }
  }
  control.setAccessibleName(name);
}

}  // namespace

void NameControlsForScreenReaders(QWidget& window) {
  for (QWidget* control : window.findChildren<QWidget*>()) NameControl(*control, window);
}

}  // namespace korvex::widgets
