/*
 * Turns the layout's colour descriptions into palette colours on widgets. A named system colour is
 * looked up in the widget's current palette, and a red, green and blue colour is used as given.
 * Each call also stores the description's text form in a widget property.
 */
#include "mortgage/house_colours.h"

#include <QPalette>

#include "mainwindow/control_builder.h"

namespace korvex::mortgage {
namespace {

// A system colour is the desktop's own, looked up in the widget's palette by its role.
QColor Resolve(const QWidget& widget, const mainwindow::Colour& colour) {
  // An empty system name means the red, green and blue fields hold the colour.
  if (colour.system.empty()) return QColor(colour.red, colour.green, colour.blue);
  const QPalette& palette = widget.palette();
  if (colour.system == "buttontext") return palette.color(QPalette::ButtonText);
  if (colour.system == "highlight") return palette.color(QPalette::Highlight);
  if (colour.system == "infotext") return palette.color(QPalette::ToolTipText);
  if (colour.system == "infobackground") return palette.color(QPalette::ToolTipBase);
  if (colour.system == "buttonface") return palette.color(QPalette::Button);
  // "window" maps to Base, the background role of text entries, not to the Window role.
  if (colour.system == "window") return palette.color(QPalette::Base);
  // Any name not listed above, including a misspelt one, falls back to the window-text colour.
  return palette.color(QPalette::WindowText);
}

}  // namespace

void ApplyColour(QWidget& widget, const mainwindow::Colour& colour) {
  const QColor resolved = Resolve(widget, colour);
  QPalette palette = widget.palette();
  // Labels draw their text in WindowText, text boxes and lists in Text.
  palette.setColor(QPalette::WindowText, resolved);
  palette.setColor(QPalette::Text, resolved);
  widget.setPalette(palette);
  widget.setProperty(mainwindow::kColorProperty, mainwindow::ColourText(colour));
}

void SetLinkHot(QWidget& link, bool hot) {
  // Hot is pure red (255, 0, 0); otherwise the desktop's button-text colour.
  ApplyColour(link, hot ? mainwindow::Colour{{}, 255, 0, 0} : mainwindow::Colour{"buttontext"});
}

void ApplyBackColour(QWidget& widget, const mainwindow::Colour& colour) {
  const QColor resolved = Resolve(widget, colour);
  QPalette palette = widget.palette();
  // Only Base changes, the role that text entries and lists fill their background with.
  palette.setColor(QPalette::Base, resolved);
  widget.setPalette(palette);
  widget.setProperty(mainwindow::kBackProperty, mainwindow::ColourText(colour));
}

}  // namespace korvex::mortgage
