#include "mainwindow/control_builder.h"

#include "widgets/control_factory.h"

namespace korvex::mainwindow {
namespace {

// The main window's kinds as the widgets that show them. Its keys leave the keyboard to the
// window's key preview, and its text boxes only show what the logic writes.
ControlDescription Describe(const ControlLayout& layout) {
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
                             .back = layout.back,
                             .link_pointer = layout.link_pointer,
                             .picture = layout.picture,
                             .visible = layout.visible};
  switch (layout.kind) {
    case ControlKind::Outline:
      control.kind = WidgetKind::Outline;
      control.mouse = MouseUse::Through;
      break;
    case ControlKind::Strip:
      control.kind = WidgetKind::Fill;
      control.color.reset();
      break;
    case ControlKind::Display:
    case ControlKind::FramedBox:
      control.kind = WidgetKind::TextBox;
      control.read_only = true;
      control.framed = layout.kind == ControlKind::FramedBox;
      control.context_menu = false;
      control.align = layout.centred ? TextAlign::Centre : TextAlign::Right;
      break;
    case ControlKind::Picture:
      control.kind = WidgetKind::Picture;
      control.color.reset();
      break;
    case ControlKind::Label:
      control.kind = WidgetKind::Label;
      control.fit_caption = true;
      break;
    case ControlKind::Combo:
      control.kind = WidgetKind::Combo;
      control.items = layout.name == "Combo_Cut" ? std::span<const std::string_view>(kCutItemList)
                                                 : std::span<const std::string_view>(kDotItemList);
      break;
    case ControlKind::Button:
      control.kind = WidgetKind::Button;
      control.takes_focus = false;
      break;
  }
  return control;
}

}  // namespace

QWidget* BuildControl(const ControlLayout& layout, QWidget& parent) {
  return widgets::BuildControl(Describe(layout), parent);
}

}  // namespace korvex::mainwindow
