/*
 * Turns one row of the layout table into a Qt widget. MakeWidget picks and sets up the widget
 * class from the row's kind. BuildControl then places it with its name, geometry, tooltip and
 * font, applies the colours, loads the picture or fits the caption, and sets its visibility last.
 */
#include "mainwindow/control_builder.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/text.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "resources/pictures/picture_list.h"
#include "widgets/colours.h"
#include "widgets/control_factory.h"
#include "widgets/fonts.h"
#include "widgets/picture_button.h"
#include "widgets/text.h"

namespace korvex::mainwindow {

using widgets::PictureButton;
using widgets::SetRole;
using widgets::Utf8;

namespace {

// Each widget is created as parent's child, so Qt deletes it along with the window.
QWidget* MakeWidget(const ControlLayout& layout, QWidget* parent) {
  switch (layout.kind) {
    case ControlKind::Outline: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::Box);
      frame->setLineWidth(1);
      // An outline is only a drawn border, so clicks pass through it to whatever lies beneath.
      frame->setAttribute(Qt::WA_TransparentForMouseEvents);
      SetRole(*frame, QPalette::WindowText, layout.color);
      return frame;
    }
    case ControlKind::Strip: {
      auto* strip = new QFrame(parent);
      // Without auto-fill, the back colour applied later would not be painted.
      strip->setAutoFillBackground(true);
      return strip;
    }
    case ControlKind::Display:
    case ControlKind::FramedBox: {
      auto* box = new QLineEdit(parent);
      box->setReadOnly(true);
      // Display and FramedBox share one read-only line edit; only FramedBox draws the edit frame.
      box->setFrame(layout.kind == ControlKind::FramedBox);
      box->setAlignment(layout.centred ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
      // The arrow cursor and the missing context menu keep the box looking and acting like a
      // display, not an editable field.
      box->setCursor(Qt::ArrowCursor);
      box->setContextMenuPolicy(Qt::NoContextMenu);
      SetRole(*box, QPalette::Text, layout.color);
      SetRole(*box, QPalette::Base, layout.back);
      // When the back colour names a system colour, Base is replaced by the palette's Button
      // colour, overriding the role set just above.
      if (!layout.back.system.empty()) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        box->setPalette(palette);
      }
      return box;
    }
    case ControlKind::Picture: {
      auto* picture = new PictureButton(parent);
      if (layout.link_pointer) picture->setCursor(LinkCursor(picture->devicePixelRatioF()));
      return picture;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(Utf8(layout.caption), parent);
      return label;
    }
    case ControlKind::Combo: {
      // Only the control named Combo_Cut gets the cut list; every other combo gets the dot list.
      auto* combo = widgets::MakeCombo(layout.name == "Combo_Cut"
                                           ? std::span<const std::string_view>(kCutItemList)
                                           : std::span<const std::string_view>(kDotItemList),
                                       parent);
      SetRole(*combo, QPalette::Base, layout.back);
      return combo;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(Utf8(layout.caption), parent);
      // A click does not pull the keyboard focus away from where it is.
      button->setFocusPolicy(Qt::NoFocus);
      return button;
    }
  }
  // Reached only for a kind value that none of the cases names.
  return nullptr;
}

}  // namespace

QWidget* BuildControl(const ControlLayout& layout, QWidget* parent) {
  QWidget* widget = MakeWidget(layout, parent);
  widgets::PlaceControl(*widget, layout.name,
                        QRect(layout.left, layout.top, layout.width, layout.height), layout.tooltip,
                        layout.font_family, layout.font_points, layout.bold);
  // Strips and pictures skip the foreground colour; the back colour goes to every kind.
  if (layout.kind != ControlKind::Strip && layout.kind != ControlKind::Picture)
    widgets::ApplyColour(*widget, layout.color);
  widgets::ApplyBackColour(*widget, layout.back);
  if (auto* picture = qobject_cast<PictureButton*>(widget)) {
    // A negative picture index means the logo rather than a numbered picture.
    if (layout.picture < 0)
      picture->ShowLogo();
    else
      picture->ShowPicture(layout.picture);
  }
  // Comes after PlaceControl, so the fitting works with the font and geometry already set.
  if (auto* label = qobject_cast<QLabel*>(widget)) widgets::FitCaption(*label);
  widget->setVisible(layout.visible);
  return widget;
}

}  // namespace korvex::mainwindow
