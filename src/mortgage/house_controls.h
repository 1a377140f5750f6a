#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

namespace korvex::mortgage {

/// Builds every control of the mortgage window's layout on `window` and returns the named ones
/// by name.
QHash<QString, QWidget*> BuildHouseControls(QWidget& window);

}  // namespace korvex::mortgage
