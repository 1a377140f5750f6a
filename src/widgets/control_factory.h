#pragma once

#include <QRect>
#include <QWidget>
#include <span>
#include <string_view>

class QComboBox;

namespace korvex::widgets {

/// Names `widget`, places it at `twips` and gives it its tooltip and font, where they are not
/// empty: the steps every window's layout takes for each control.
void PlaceControl(QWidget& widget, std::string_view name, const QRect& twips,
                  std::string_view tooltip, std::string_view font_family, double font_points,
                  bool bold);

/// A drop-down list of `items` as `parent`'s child, the first item chosen.
QComboBox* MakeCombo(std::span<const std::string_view> items, QWidget* parent);

}  // namespace korvex::widgets
