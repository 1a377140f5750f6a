#include "widgets/control_factory.h"

#include <QComboBox>

#include "widgets/fonts.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::widgets {

void PlaceControl(QWidget& widget, std::string_view name, const QRect& twips,
                  std::string_view tooltip, std::string_view font_family, double font_points,
                  bool bold) {
  widget.setObjectName(Utf8(name));
  SetTwipsGeometry(widget, twips);
  if (!tooltip.empty()) widget.setToolTip(Utf8(tooltip));
  if (!font_family.empty()) ApplyFont(widget, font_family, font_points, bold);
}

QComboBox* MakeCombo(std::span<const std::string_view> items, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  for (std::string_view item : items) combo->addItem(Utf8(item));
  return combo;
}

}  // namespace korvex::widgets
