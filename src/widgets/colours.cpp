#include "widgets/colours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVariant>

#include "widgets/text.h"

namespace korvex::widgets {
namespace {

// The name of the system colour a widget was given, on the widget: its palette holds only the
// colour the name stood for, and two names may stand for the same colour.
constexpr char kSystemTextName[] = "systemTextColour";
constexpr char kSystemBackName[] = "systemBackColour";

struct SystemColour {
  std::string_view name;
  QPalette::ColorRole role;
};

constexpr SystemColour kSystemColours[] = {
    {"windowtext", QPalette::WindowText},
    {"buttontext", QPalette::ButtonText},
    {"highlight", QPalette::Highlight},
    {"infotext", QPalette::ToolTipText},
    {"infobackground", QPalette::ToolTipBase},
    {"buttonface", QPalette::Button},
    {"window", QPalette::Base},
};

// The palette role that holds a system colour on this desktop; a name this program does not
// know stands for the window text.
QPalette::ColorRole SystemRole(std::string_view name) {
  for (const SystemColour& known : kSystemColours)
    if (known.name == name) return known.role;
  return QPalette::WindowText;
}

// A system colour is the desktop's own, in each state of the widget: what the desktop's palette
// holds for the widget's kind, whatever the widget's own palette was given since.
QColor System(const QWidget& widget, std::string_view name, QPalette::ColorGroup group) {
  return QApplication::palette(&widget).color(group, SystemRole(name));
}

// A text box, or a drop-down list, whose background is that of its items (and of its field,
// where the user can type into it).
bool IsTextBox(const QWidget& widget) {
  return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget);
}

// A push button, or a drop-down list that the user cannot type into, which the style draws as a
// button; a check box or option button shows its caption beside the box, on the window's
// background.
bool LooksLikeButton(const QWidget& widget) {
  if (auto* list = qobject_cast<const QComboBox*>(&widget)) return !list->isEditable();
  return qobject_cast<const QAbstractButton*>(&widget) &&
         !qobject_cast<const QCheckBox*>(&widget) && !qobject_cast<const QRadioButton*>(&widget);
}

void Apply(QWidget& widget, QPalette::ColorRole role, const Colour& colour, const char* name) {
  QPalette palette = widget.palette();
  if (colour.system.empty()) {
    palette.setColor(role, QColor(colour.red, colour.green, colour.blue));
  } else {
    // Greyed where the desktop greys it: a disabled control looks disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      palette.setColor(group, role, System(widget, colour.system, group));
  }
  widget.setPalette(palette);
  widget.setProperty(name, colour.system.empty() ? QVariant() : QVariant(Utf8(colour.system)));
}

// Whether `widget` paints its own background; a label, a frame or a check box lets what lies
// behind it show through.
bool PaintsBackground(const QWidget& widget) {
  return widget.isWindow() || widget.autoFillBackground() || IsTextBox(widget) ||
         LooksLikeButton(widget);
}

// The widget whose background shows at `widget`'s middle: the widget itself where it paints one,
// else the nearest one under it: a sibling lower in the stack that paints there, or its parent.
const QWidget& BackgroundShownAt(const QWidget& widget) {
  const QWidget* shown = &widget;
  while (!PaintsBackground(*shown) && shown->parentWidget()) {
    const QWidget& parent = *shown->parentWidget();
    const QPoint middle = shown->geometry().center();
    const QObjectList& siblings = parent.children();
    const QWidget* below = &parent;
    for (auto i = siblings.indexOf(shown) - 1; i >= 0 && below == &parent; --i) {
      const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
      if (sibling && !sibling->isWindow() && sibling->isVisibleTo(&parent) &&
          sibling->geometry().contains(middle) && PaintsBackground(*sibling))
        below = sibling;
    }
    shown = below;
  }
  return *shown;
}

// `role` of `holder`'s palette, by the name of the system colour `widget` was given where the name
// stands for that colour. It is read as an enabled control in the active window shows it: what
// it was given, whichever window is active and whether the control is enabled or not.
QString Shown(const QWidget& widget, const QWidget& holder, QPalette::ColorRole role,
              const char* name) {
  const QColor held = holder.palette().color(QPalette::Active, role);
  const QString system = widget.property(name).toString();
  if (!system.isEmpty() && System(widget, system.toStdString(), QPalette::Active) == held)
    return system;
  return QStringLiteral("%1,%2,%3").arg(held.red()).arg(held.green()).arg(held.blue());
}

}  // namespace

QPalette::ColorRole TextRole(const QWidget& widget) {
  if (LooksLikeButton(widget)) return QPalette::ButtonText;
  if (IsTextBox(widget)) return QPalette::Text;
  return QPalette::WindowText;
}

QPalette::ColorRole BackRole(const QWidget& widget) {
  if (IsTextBox(widget)) return QPalette::Base;
  if (LooksLikeButton(widget)) return QPalette::Button;
  return QPalette::Window;
}

void ApplyTextColour(QWidget& widget, int red, int green, int blue) {
  ApplyColour(widget, Colour{{}, red, green, blue});
}

void ApplyColour(QWidget& widget, const Colour& colour) {
  Apply(widget, TextRole(widget), colour, kSystemTextName);
}

void ApplyBackColour(QWidget& widget, const Colour& colour) {
  Apply(widget, BackRole(widget), colour, kSystemBackName);
}

QString ShownTextColour(const QWidget& widget) {
  return Shown(widget, widget, TextRole(widget), kSystemTextName);
}

QString ShownBackColour(const QWidget& widget) {
  const QWidget& shown = BackgroundShownAt(widget);
  return Shown(widget, shown, BackRole(shown), kSystemBackName);
}

}  // namespace korvex::widgets
