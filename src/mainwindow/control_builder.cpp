#include "mainwindow/control_builder.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "mainwindow/picture_button.h"
#include "mainwindow/twips.h"
#include "resources/pictures/font_mapping.h"
#include "resources/pictures/picture_list.h"

namespace korvex::mainwindow {

void SetLinesText(QPlainTextEdit& box, const QString& text) {
  box.setProperty(kExactTextProperty, text);
  // The CR LF pairs end lines; a last one would show as an empty line under the text.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  box.setPlainText(shown);
}
namespace {

// Only the layout's RGB colours change the palette; system colours are the desktop's own.
void SetRole(QWidget& widget, QPalette::ColorRole role, const Colour& colour) {
  if (!colour.system.empty()) return;
  QPalette palette = widget.palette();
  palette.setColor(role, QColor(colour.red, colour.green, colour.blue));
  widget.setPalette(palette);
}

QWidget* MakeWidget(const ControlLayout& layout, QWidget* parent) {
  switch (layout.kind) {
    case ControlKind::Outline: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::Box);
      frame->setLineWidth(1);
      frame->setAttribute(Qt::WA_TransparentForMouseEvents);
      SetRole(*frame, QPalette::WindowText, layout.color);
      return frame;
    }
    case ControlKind::Strip: {
      auto* strip = new QFrame(parent);
      strip->setAutoFillBackground(true);
      return strip;
    }
    case ControlKind::Display:
    case ControlKind::FramedBox: {
      auto* box = new QLineEdit(parent);
      box->setReadOnly(true);
      box->setFrame(layout.kind == ControlKind::FramedBox);
      box->setAlignment(layout.centred ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
      box->setCursor(Qt::ArrowCursor);
      box->setContextMenuPolicy(Qt::NoContextMenu);
      SetRole(*box, QPalette::Text, layout.color);
      SetRole(*box, QPalette::Base, layout.back);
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
      auto* combo = new QComboBox(parent);
      const auto& items = layout.name == "Combo_Cut"
                              ? std::span<const std::string_view>(kCutItemList)
                              : std::span<const std::string_view>(kDotItemList);
      for (std::string_view item : items) combo->addItem(Utf8(item));
      SetRole(*combo, QPalette::Base, layout.back);
      return combo;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(Utf8(layout.caption), parent);
      button->setFocusPolicy(Qt::NoFocus);
      return button;
    }
  }
  return nullptr;
}

}  // namespace

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ColourText(const Colour& colour) {
  if (!colour.system.empty()) return Utf8(colour.system);
  return QStringLiteral("%1,%2,%3").arg(colour.red).arg(colour.green).arg(colour.blue);
}

QString FontText(std::string_view family, double points, bool bold) {
  QString text = Utf8(family) + QLatin1Char(' ') + QString::number(points);
  if (bold) text += QStringLiteral(" bold");
  return text;
}

void ApplyFont(QWidget& widget, std::string_view family, double points, bool bold) {
  QFont font;
  font.setFamilies(InstalledFamilies(Utf8(family)));
  font.setPointSizeF(points);
  font.setBold(bold);
  widget.setFont(font);
  widget.setProperty(kFontProperty, FontText(family, points, bold));
}

void FitCaption(QLabel& label) {
  if (label.wordWrap() || label.text().isEmpty()) return;
  QFont font = label.font();
  const double designed = font.pointSizeF();
  // A quarter point at a time, down to 85 % of the designed size: still readable, never clipped
  // by more than a letter's sliver.
  while (QFontMetrics(font).horizontalAdvance(label.text()) > label.contentsRect().width() &&
         font.pointSizeF() > designed * 0.85)
    font.setPointSizeF(font.pointSizeF() - 0.25);
  label.setFont(font);
}

void ApplyTextColour(QWidget& widget, int red, int green, int blue) {
  SetRole(widget, QPalette::Text, Colour{{}, red, green, blue});
  widget.setProperty(kColorProperty, ColourText(Colour{{}, red, green, blue}));
}

void PlaceControl(QWidget& widget, std::string_view name, const QRect& twips,
                  std::string_view tooltip, std::string_view font_family, double font_points,
                  bool bold) {
  widget.setObjectName(Utf8(name));
  SetTwipsGeometry(widget, twips);
  if (!tooltip.empty()) widget.setToolTip(Utf8(tooltip));
  if (!font_family.empty()) ApplyFont(widget, font_family, font_points, bold);
}

QWidget* BuildControl(const ControlLayout& layout, QWidget* parent) {
  QWidget* widget = MakeWidget(layout, parent);
  PlaceControl(*widget, layout.name, QRect(layout.left, layout.top, layout.width, layout.height),
               layout.tooltip, layout.font_family, layout.font_points, layout.bold);
  if (layout.kind != ControlKind::Strip && layout.kind != ControlKind::Picture)
    widget->setProperty(kColorProperty, ColourText(layout.color));
  widget->setProperty(kBackProperty, ColourText(layout.back));
  if (auto* picture = qobject_cast<PictureButton*>(widget)) {
    if (layout.picture < 0)
      picture->ShowLogo();
    else
      picture->ShowPicture(layout.picture);
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) FitCaption(*label);
  widget->setVisible(layout.visible);
  return widget;
}

}  // namespace korvex::mainwindow
