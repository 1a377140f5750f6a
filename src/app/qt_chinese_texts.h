#pragma once

#include <QCoreApplication>

namespace korvex {

/// Loads Qt's own Simplified Chinese texts (message box buttons, context menus) whatever the
/// user's locale; false when the translations are not installed, and Qt's texts stay English.
bool LoadQtChineseTexts(QCoreApplication& app);

}  // namespace korvex
