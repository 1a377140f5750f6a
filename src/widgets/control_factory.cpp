#include "widgets/control_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <type_traits>

#include "resources/pictures/picture_list.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/link_label.h"
#include "widgets/picture_button.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::widgets {
namespace {

// The window's own widget where it brought one, otherwise a new one of the kind's class.
template <typename W>
W* Take(QWidget* own, QWidget& parent) {
  if (own) {
    auto* widget = qobject_cast<W*>(own);
    Q_ASSERT(widget);
    return widget;
  }
  if constexpr (std::is_constructible_v<W, QString, QWidget*>)
    return new W(QString(), &parent);
  else
    return new W(&parent);
}

Qt::Alignment Alignment(const ControlDescription& control) {
  const Qt::Alignment across = control.align == TextAlign::Centre  ? Qt::AlignHCenter
                               : control.align == TextAlign::Right ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
  // A caption of several lines starts at the top; one line stands in the middle of its height.
  return across | (control.word_wrap ? Qt::AlignTop : Qt::AlignVCenter);
}

QWidget* MakeTextBox(const ControlDescription& control, QWidget& parent, QWidget* own) {
  auto* box = Take<QLineEdit>(own, parent);
  box->setReadOnly(control.read_only);
  box->setFrame(control.framed);
  box->setAlignment(Alignment(control));
  // Nothing can be typed into a read-only box, so no text cursor promises it.
  if (control.read_only) box->setCursor(Qt::ArrowCursor);
  if (!control.context_menu) box->setContextMenuPolicy(Qt::NoContextMenu);
  return box;
}

QWidget* MakeTextArea(const ControlDescription& control, QWidget& parent, QWidget* own) {
  auto* box = Take<QPlainTextEdit>(own, parent);
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(control.scroll_bar ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAsNeeded);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (!control.context_menu) box->setContextMenuPolicy(Qt::NoContextMenu);
  if (!control.caption.empty()) SetLinesText(*box, Utf8(control.caption));
  return box;
}

QWidget* MakeWidget(const ControlDescription& control, QWidget& parent, QWidget* own) {
  const QString caption = Utf8(control.caption);
  switch (control.kind) {
    case WidgetKind::Label: {
      auto* label = Take<QLabel>(own, parent);
      label->setTextFormat(Qt::PlainText);
      label->setText(caption);
      label->setWordWrap(control.word_wrap);
      label->setAlignment(Alignment(control));
      return label;
    }
    case WidgetKind::Link: {
      auto* link = Take<LinkLabel>(own, parent);
      link->setText(caption);
      link->setAlignment(Alignment(control));
      if (control.hover && control.color) link->SetHoverColours(*control.hover, *control.color);
      return link;
    }
    case WidgetKind::CheckBox: {
      auto* box = Take<QCheckBox>(own, parent);
      box->setText(caption);
      return box;
    }
    case WidgetKind::Button: {
      auto* button = Take<QPushButton>(own, parent);
      button->setText(caption);
      if (!control.takes_focus) button->setFocusPolicy(Qt::NoFocus);
      return button;
    }
    case WidgetKind::TextBox:
      return MakeTextBox(control, parent, own);
    case WidgetKind::TextArea:
      return MakeTextArea(control, parent, own);
    case WidgetKind::Combo: {
      auto* combo = Take<QComboBox>(own, parent);
      for (std::string_view item : control.items) combo->addItem(Utf8(item));
      combo->setCurrentIndex(control.chosen);
      return combo;
    }
    case WidgetKind::Tabs: {
      auto* tabs = Take<QTabBar>(own, parent);
      for (std::string_view item : control.items) tabs->addTab(Utf8(item));
      tabs->setCurrentIndex(0);
      return tabs;
    }
    case WidgetKind::Picture: {
      auto* picture = Take<PictureButton>(own, parent);
      if (control.link_pointer) picture->setCursor(LinkCursor(picture->devicePixelRatioF()));
      return picture;
    }
    case WidgetKind::Outline: {
      auto* frame = Take<QFrame>(own, parent);
      frame->setFrameShape(QFrame::Box);
      frame->setLineWidth(1);
      return frame;
    }
    case WidgetKind::Fill: {
      auto* fill = Take<QFrame>(own, parent);
      fill->setAutoFillBackground(true);
      return fill;
    }
    case WidgetKind::Frame: {
      auto* frame = Take<QFrame>(own, parent);
      frame->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
      return frame;
    }
  }
  return Take<QWidget>(own, parent);
}

// A size the layout leaves open comes from the text and the font, and is remembered in twips
// like every other figure.
QRect TwipsPlace(const ControlDescription& control, const QWidget& widget) {
  const QSize own = widget.sizeHint();
  const int width = control.width > 0 ? control.width : own.width() * kTwipsPerPixel;
  const int height = control.height > 0 ? control.height : own.height() * kTwipsPerPixel;
  return {control.left, control.top, width, height};
}

}  // namespace

QWidget* BuildControl(const ControlDescription& control, QWidget& parent, QWidget* own) {
  QWidget* widget = MakeWidget(control, parent, own);
  widget->setObjectName(Utf8(control.name));
  if (control.mouse == MouseUse::Through) widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (control.mouse == MouseUse::Kept) widget->setAttribute(Qt::WA_NoMousePropagation);
  // The look first: a size the layout leaves open depends on the font.
  if (!control.font_family.empty())
    ApplyFont(*widget, control.font_family, control.font_points, control.bold);
  // Each colour goes into the palette role this kind of widget draws with; a system colour is the
  // desktop's own in every state, so a disabled control greys out as the desktop greys it.
  if (control.color) ApplyColour(*widget, *control.color);
  if (control.back) ApplyBackColour(*widget, *control.back);
  SetTwipsGeometry(*widget, TwipsPlace(control, *widget));
  if (!control.tooltip.empty()) widget->setToolTip(Utf8(control.tooltip));
  if (auto* label = qobject_cast<QLabel*>(widget); label && control.fit_caption) FitCaption(*label);
  if (auto* picture = qobject_cast<PictureButton*>(widget)) {
    if (control.picture < 0) picture->ShowLogo();
    if (control.picture > 0) picture->ShowPicture(control.picture);
  }
  widget->setEnabled(control.enabled);
  widget->setVisible(control.visible);
  return widget;
}

}  // namespace korvex::widgets
