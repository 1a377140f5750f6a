#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

namespace korvex::mortgage {

/// The dynamic property of `T_TXT` that holds its text exactly as the tips give it, CR LF line
/// breaks included; the box itself shows the lines.
inline constexpr char kTipsTextProperty[] = "tipsText";

/// Builds every control of the mortgage window's layout on `window` and returns the named ones
/// by name.
QHash<QString, QWidget*> BuildHouseControls(QWidget& window);

}  // namespace korvex::mortgage
