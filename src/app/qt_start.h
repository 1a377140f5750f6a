#pragma once

#include <QApplication>

namespace korvex {

/// Makes the Qt side of the program the same on every desktop: Qt's own texts in Chinese, the
/// windows' light palette, the keypad's decimal point. Call once the QApplication exists and
/// before the first widget.
void PrepareQtProgram(QApplication& app);

}  // namespace korvex
