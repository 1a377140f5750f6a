/*
 * Builds the mortgage window in one pass over the `HouseLayout` table. Each row makes a widget of
 * its kind and gives it font and colours. The row is then placed in twips, its enabled and visible
 * state are set, and it is recorded by name. A row's parent is looked up by name among the
 * controls already built, so every parent's row must come before its children's. An empty parent
 * means the window itself.
 */
#include "mortgage/house_controls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "mortgage/mortgage_layout.h"
#include "mortgage/tab_strip.h"
#include "widgets/colours.h"
#include "widgets/control_factory.h"
#include "widgets/fonts.h"
#include "widgets/link_label.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::mortgage {
namespace {

using K = HouseControlKind;
using widgets::LinkLabel;

QLabel* MakeLabel(const HouseControl& layout, QWidget* parent) {
  auto* label = new QLabel(widgets::Utf8(layout.caption), parent);
  label->setWordWrap(layout.word_wrap);
  // Wrapped captions align to the top so extra lines run downward; single-line ones are centred
  // vertically in their box.
  label->setAlignment((layout.right_aligned ? Qt::AlignRight : Qt::AlignLeft) |
                      (layout.word_wrap ? Qt::AlignTop : Qt::AlignVCenter));
  // A click on a caption is no click on the frame or window behind it.
  label->setAttribute(Qt::WA_NoMousePropagation);
  return label;
}

QWidget* MakeWidget(const HouseControl& layout, QWidget* parent) {
  switch (layout.kind) {
    case K::TabStrip: {
      auto* strip = new TabStrip(parent);
      for (std::string_view caption : layout.items) strip->addTab(widgets::Utf8(caption));
      // The first tab starts current, matching the layout, where the first frame is visible and
      // the second hidden.
      strip->setCurrentIndex(0);
      return strip;
    }
    case K::Frame: {
      auto* frame = new QFrame(parent);
      frame->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
      frame->setAttribute(Qt::WA_NoMousePropagation);
      return frame;
    }
    case K::Label:
      return MakeLabel(layout, parent);
    case K::Link: {
      auto* link = new LinkLabel(widgets::Utf8(layout.caption), parent);
      // This is `widgets::LinkLabel`, which takes its two colours as arguments, not
      // `mortgage::LinkLabel`.
      link->SetHoverColours(kRedColour, kButtonTextColour);
      return link;
    }
    case K::TextBox: {
      auto* box = new QLineEdit(parent);
      box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      return box;
    }
    case K::TipsBox: {
      auto* box = new QPlainTextEdit(parent);
      box->setReadOnly(true);
      // With the vertical bar always on and lines wrapped to the width, long tips scroll down and
      // never sideways.
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      return box;
    }
    case K::Combo: {
      auto* combo = widgets::MakeCombo(layout.items, parent);
      // Nothing is chosen until the user chooses.
      combo->setCurrentIndex(-1);
      return combo;
    }
    case K::Button:
      return new QPushButton(widgets::Utf8(layout.caption), parent);
  }
  return nullptr;
}

void ApplyLook(const HouseControl& layout, QWidget& widget) {
  widgets::ApplyFont(widget, layout.font_family, layout.font_points, layout.bold);
  // The tips box takes the tooltip colour pair, inputs take the row's text colour on the window
  // background, and labels only their text colour. Frames, tab strips, links and buttons keep
  // their default colours here.
  if (layout.kind == K::TipsBox) {
    widgets::ApplyColour(widget, {"infotext"});
    widgets::ApplyBackColour(widget, {"infobackground"});
  } else if (layout.kind == K::TextBox || layout.kind == K::Combo) {
    widgets::ApplyColour(widget, layout.color);
    widgets::ApplyBackColour(widget, {"window"});
  } else if (layout.kind == K::Label) {
    widgets::ApplyColour(widget, layout.color);
  }
}

// A size the layout leaves open comes from the text and the font, and is remembered in twips
// like every other figure.
QRect TwipsPlace(const HouseControl& layout, const QWidget& widget) {
  const QSize own = widget.sizeHint();
  // A width or height of 0 or less is taken from the size hint: a hint 100 pixels wide gives 100 ×
  // `kTwipsPerPixel` twips.
  const int width = layout.width > 0 ? layout.width : own.width() * widgets::kTwipsPerPixel;
  const int height = layout.height > 0 ? layout.height : own.height() * widgets::kTwipsPerPixel;
  return {layout.left, layout.top, width, height};
}

}  // namespace

QHash<QString, QWidget*> BuildHouseControls(QWidget& window) {
  QHash<QString, QWidget*> controls;
  for (const HouseControl& layout : HouseLayout()) {
    // A parent name not yet in the map gives null, so a child's row must follow its parent's.
    QWidget* parent =
        layout.parent.empty() ? &window : controls.value(widgets::Utf8(layout.parent));
    QWidget* widget = MakeWidget(layout, parent);
    // The look first: a size the layout leaves open depends on the font.
    ApplyLook(layout, *widget);
    widgets::PlaceControl(*widget, layout.name, TwipsPlace(layout, *widget), {}, {}, 0, false);
    widget->setEnabled(layout.enabled);
    widget->setVisible(layout.visible);
    // The map key is read back from the widget's object name after placing. Unnamed rows, such as
    // captions, are built and shown but cannot be found, not even as parents.
    if (!layout.name.empty()) controls.insert(widget->objectName(), widget);
  }
  return controls;
}

}  // namespace korvex::mortgage
