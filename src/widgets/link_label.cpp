/*
 * Sets up a clickable plain-text caption under the link pointer, whose colour the hovered signal
 * and ShowCold switch.
 */
#include "widgets/link_label.h"

#include "resources/pictures/picture_list.h"
#include "widgets/colours.h"

namespace korvex::widgets {

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : ClickableLabel(text, parent, /*pass_on=*/false) {
  setTextFormat(Qt::PlainText);
  setCursor(LinkCursor(devicePixelRatioF()));
}

void LinkLabel::SetHoverColours(const Colour& hot, const Colour& cold) {
  hot_ = hot;
  cold_ = cold;
  // Connected only once; the lambda reads hot_ when it runs, so a later call changes its colour.
  if (!hover_colours_)
    connect(this, &LinkLabel::hovered, this, [this] { ApplyColour(*this, hot_); });
  hover_colours_ = true;
  ShowCold();
}

void LinkLabel::ShowCold() {
  if (hover_colours_) ApplyColour(*this, cold_);
}

}  // namespace korvex::widgets
