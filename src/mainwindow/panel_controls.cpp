#include "mainwindow/panel_controls.h"

#include <QApplication>
#include <QPalette>

#include "widgets/colours.h"
#include "widgets/control_factory.h"

namespace korvex::mainwindow {
namespace {

// The panel's kinds as the widgets that show them. Its drawn shapes take no mouse, so a press on
// them is a press on the window's background, and its text boxes keep their texts to themselves.
ControlDescription Describe(const PanelControl& layout) {
  ControlDescription control{.name = layout.name,
                             .left = layout.left,
                             .top = layout.top,
                             .width = layout.width,
                             .height = layout.height,
                             .caption = layout.caption,
                             .tooltip = layout.tooltip,
                             .font_family = layout.font_family,
                             .font_points = layout.font_points,
                             .bold = layout.bold,
                             .color = layout.color,
                             .align = layout.align,
                             .visible = layout.visible};
  switch (layout.kind) {
    case PanelKind::Fill:
      control.kind = WidgetKind::Fill;
      control.back = control.color;
      control.color.reset();
      control.mouse = MouseUse::Through;
      break;
    case PanelKind::Outline:
      control.kind = WidgetKind::Outline;
      control.mouse = MouseUse::Through;
      break;
    case PanelKind::Label:
      control.kind = WidgetKind::Label;
      break;
    case PanelKind::Link:
      control.kind = WidgetKind::Link;
      break;
    case PanelKind::Notes:
    case PanelKind::Notice:
      control.kind = WidgetKind::TextArea;
      control.back = kWhiteColour;
      control.scroll_bar = layout.kind == PanelKind::Notes;
      control.context_menu = false;
      break;
    case PanelKind::Picture:
      control.kind = WidgetKind::Picture;
      control.color.reset();
      control.link_pointer = true;
      break;
    case PanelKind::Button:
      control.kind = WidgetKind::Button;
      break;
  }
  return control;
}

}  // namespace

void SetCaptionColour(QWidget& widget, const Colour& colour) {
  QPalette palette = widget.palette();
  const QColor shown = colour.system.empty()
                           ? QColor(colour.red, colour.green, colour.blue)
                           : QApplication::palette(&widget).color(QPalette::WindowText);
  palette.setColor(QPalette::WindowText, shown);
  palette.setColor(QPalette::Text, shown);
  widget.setPalette(palette);
  widget.setProperty(widgets::kColorProperty, widgets::ColourText(colour));
}

QWidget* BuildPanelControl(const PanelControl& layout, QWidget& parent) {
  return widgets::BuildControl(Describe(layout), parent);
}

}  // namespace korvex::mainwindow
