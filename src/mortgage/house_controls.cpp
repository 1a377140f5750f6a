#include "mortgage/house_controls.h"

#include "mortgage/mortgage_layout.h"
#include "mortgage/tab_strip.h"
#include "widgets/control_factory.h"
#include "widgets/text.h"

namespace korvex::mortgage {
namespace {

using K = HouseControlKind;

// The mortgage window's kinds as the widgets that show them. A click on a caption or a page is no
// click on the window behind it, where a click shows the window's own tip.
ControlDescription Describe(const HouseControl& layout) {
  ControlDescription control{.name = layout.name,
                             .left = layout.left,
                             .top = layout.top,
                             .width = layout.width,
                             .height = layout.height,
                             .caption = layout.caption,
                             .items = layout.items,
                             .font_family = layout.font_family,
                             .font_points = layout.font_points,
                             .bold = layout.bold,
                             .align = layout.right_aligned ? TextAlign::Right : TextAlign::Left,
                             .word_wrap = layout.word_wrap,
                             .enabled = layout.enabled,
                             .visible = layout.visible};
  switch (layout.kind) {
    case K::TabStrip:
      control.kind = WidgetKind::Tabs;
      break;
    case K::Frame:
      control.kind = WidgetKind::Frame;
      control.mouse = MouseUse::Kept;
      break;
    case K::Label:
      control.kind = WidgetKind::Label;
      control.color = layout.color;
      control.mouse = MouseUse::Kept;
      break;
    case K::Link:
      control.kind = WidgetKind::Link;
      control.color = layout.color;
      control.hover = kRedColour;
      break;
    case K::TextBox:
    case K::Combo:
      control.kind = layout.kind == K::TextBox ? WidgetKind::TextBox : WidgetKind::Combo;
      control.color = layout.color;
      control.back = Colour{"window"};
      // Nothing is chosen until the user chooses.
      control.chosen = -1;
      break;
    case K::TipsBox:
      control.kind = WidgetKind::TextArea;
      control.color = Colour{"infotext"};
      control.back = Colour{"infobackground"};
      control.scroll_bar = true;
      break;
    case K::Button:
      control.kind = WidgetKind::Button;
      break;
  }
  return control;
}

}  // namespace

QHash<QString, QWidget*> BuildHouseControls(QWidget& window) {
  QHash<QString, QWidget*> controls;
  for (const HouseControl& layout : HouseLayout()) {
    QWidget* parent =
        layout.parent.empty() ? &window : controls.value(widgets::Utf8(layout.parent));
    // The tabs are drawn as the pages' top edge by a strip of the window's own.
    QWidget* own = layout.kind == K::TabStrip ? new TabStrip(parent) : nullptr;
    QWidget* widget = widgets::BuildControl(Describe(layout), *parent, own);
    if (!layout.name.empty()) controls.insert(widget->objectName(), widget);
  }
  return controls;
}

}  // namespace korvex::mortgage
