#include "widgets/colours.h"

#include "widgets/text.h"

namespace korvex::widgets {
namespace {

// A system colour is the desktop's own, looked up in the widget's palette by its role.
QColor Resolve(const QWidget& widget, const Colour& colour) {
  if (colour.system.empty()) return QColor(colour.red, colour.green, colour.blue);
  const QPalette& palette = widget.palette();
  if (colour.system == "buttontext") return palette.color(QPalette::ButtonText);
  if (colour.system == "highlight") return palette.color(QPalette::Highlight);
  if (colour.system == "infotext") return palette.color(QPalette::ToolTipText);
  if (colour.system == "infobackground") return palette.color(QPalette::ToolTipBase);
  if (colour.system == "buttonface") return palette.color(QPalette::Button);
  if (colour.system == "window") return palette.color(QPalette::Base);
  return palette.color(QPalette::WindowText);
}

}  // namespace

QString ColourText(const Colour& colour) {
  if (!colour.system.empty()) return Utf8(colour.system);
  return QStringLiteral("%1,%2,%3").arg(colour.red).arg(colour.green).arg(colour.blue);
}

void SetRole(QWidget& widget, QPalette::ColorRole role, const Colour& colour) {
  if (!colour.system.empty()) return;
  QPalette palette = widget.palette();
  palette.setColor(role, QColor(colour.red, colour.green, colour.blue));
  widget.setPalette(palette);
}

void ApplyTextColour(QWidget& widget, int red, int green, int blue) {
  const Colour colour{{}, red, green, blue};
  SetRole(widget, QPalette::Text, colour);
  widget.setProperty(kColorProperty, ColourText(colour));
}

void ApplyColour(QWidget& widget, const Colour& colour) {
  const QColor resolved = Resolve(widget, colour);
  QPalette palette = widget.palette();
  // Labels draw their text in WindowText, text boxes and lists in Text.
  palette.setColor(QPalette::WindowText, resolved);
  palette.setColor(QPalette::Text, resolved);
  widget.setPalette(palette);
  widget.setProperty(kColorProperty, ColourText(colour));
}

void ApplyBackColour(QWidget& widget, const Colour& colour) {
  const QColor resolved = Resolve(widget, colour);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, resolved);
  widget.setPalette(palette);
  widget.setProperty(kBackProperty, ColourText(colour));
}

}  // namespace korvex::widgets
