#pragma once

#include <QLabel>
#include <QString>

namespace korvex::mortgage {

/// Shows `text` in a result label whole: in the label's own font, made smaller just as far as
/// the text needs to fit the label's width, so no digit of a large figure is cut off.
void ShowResult(QLabel& label, const QString& text);

}  // namespace korvex::mortgage
