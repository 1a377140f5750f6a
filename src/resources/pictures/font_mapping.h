#pragma once

#include <QString>
#include <QStringList>

namespace korvex {

/// Maps Verdana, Tahoma, 微软雅黑 and 宋体 to this desktop's fonts; call before the first widget.
void MapWindowsFonts();

/// The installed families that stand in for the Windows font `family`, best first; the name
/// itself when none is installed or the name is not one of the mapped four.
QStringList InstalledFamilies(const QString& family);

}  // namespace korvex
