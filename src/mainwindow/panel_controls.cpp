/*
 * Turns one PanelControl layout row into a Qt widget that is a child of `parent`. MakeWidget picks
 * the widget class from the row's kind, with Rectangle and TextBox setting up the drawn shapes and
 * the read-only text boxes. BuildPanelControl then places the widget in twips with its name,
 * tooltip and font, gives it the text colour where its kind carries one, and sets whether it
 * starts visible.
 */
#include "mainwindow/panel_controls.h"

#include <QFrame>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "mainwindow/control_builder.h"
#include "resources/pictures/picture_list.h"
#include "widgets/colours.h"
#include "widgets/control_factory.h"
#include "widgets/fonts.h"
#include "widgets/link_label.h"
#include "widgets/picture_button.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::mainwindow {
namespace {

// Left, and any value not listed in the switch, falls through to left alignment, centred
// vertically.
Qt::Alignment Alignment(TextAlign align) {
  switch (align) {
    case TextAlign::Centre:
      return Qt::AlignCenter;
    case TextAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// The colour goes into the palette here, which is why BuildPanelControl does not apply a colour to
// Fill or Outline. A Fill paints its whole area in the Window role; an Outline draws a 1-pixel box
// in WindowText.
QFrame* Rectangle(const PanelControl& layout, QWidget* parent) {
  auto* frame = new QFrame(parent);
  // Drawn shapes take no mouse: a press on them is a press on the window's background.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette palette = frame->palette();
  const QColor colour(layout.color.red, layout.color.green, layout.color.blue);
  if (layout.kind == PanelKind::Fill) {
    frame->setAutoFillBackground(true);
    palette.setColor(QPalette::Window, colour);
  } else {
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    palette.setColor(QPalette::WindowText, colour);
  }
  frame->setPalette(palette);
  return frame;
}

// Notes always show a vertical scroll bar, while Notice shows one only when it overflows. With no
// horizontal scroll bar, long lines wrap at the box width.
QPlainTextEdit* TextBox(const PanelControl& layout, QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(layout.kind == PanelKind::Notes ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAsNeeded);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setContextMenuPolicy(Qt::NoContextMenu);
  widgets::ApplyBackColour(*box, kWhiteColour);
  widgets::SetLinesText(*box, widgets::Utf8(layout.caption));
  return box;
}

// Returns nullptr for a kind with no case. BuildPanelControl uses the widget at once, so every
// kind it is given needs a case here.
QWidget* MakeWidget(const PanelControl& layout, QWidget* parent) {
  switch (layout.kind) {
    case PanelKind::Fill:
    case PanelKind::Outline:
      return Rectangle(layout, parent);
    case PanelKind::Label: {
      auto* label = new QLabel(widgets::Utf8(layout.caption), parent);
      // Plain text, so a caption is never read as rich text.
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Alignment(layout.align));
      return label;
    }
    case PanelKind::Link: {
      auto* link = new widgets::LinkLabel(widgets::Utf8(layout.caption), parent);
      link->setAlignment(Alignment(layout.align));
      return link;
    }
    case PanelKind::Notes:
    case PanelKind::Notice:
      return TextBox(layout, parent);
    case PanelKind::Picture: {
      auto* picture = new widgets::PictureButton(parent);
      // Only the link cursor is set here, sized to the screen's pixel ratio. The picture is shown
      // later.
      picture->setCursor(LinkCursor(picture->devicePixelRatioF()));
      return picture;
    }
    case PanelKind::Button:
      return new QPushButton(widgets::Utf8(layout.caption), parent);
  }
  return nullptr;
}

}  // namespace

QWidget* BuildPanelControl(const PanelControl& layout, QWidget* parent) {
  QWidget* widget = MakeWidget(layout, parent);
  widgets::PlaceControl(*widget, layout.name,
                        QRect(layout.left, layout.top, layout.width, layout.height), layout.tooltip,
                        layout.font_family, layout.font_points, layout.bold);
  // Fill and Outline already carry their colour in the palette, and a Picture has no text to
  // colour.
  if (layout.kind != PanelKind::Fill && layout.kind != PanelKind::Outline &&
      layout.kind != PanelKind::Picture)
    widgets::ApplyColour(*widget, layout.color);
  // Rows marked hidden, such as the panel boxes, are shown later by the window.
  widget->setVisible(layout.visible);
  return widget;
}

}  // namespace korvex::mainwindow
