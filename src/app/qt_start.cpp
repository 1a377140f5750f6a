#include "app/qt_start.h"

#include "app/keypad_decimal.h"
#include "app/light_palette.h"
#include "app/qt_chinese_texts.h"

namespace korvex {

void PrepareQtProgram(QApplication& app) {
  // Without Debian's translations Qt's few texts stay English; the program runs on regardless.
  LoadQtChineseTexts(app);
  UseLightPalette();
  new KeypadDecimalPoint(&app);
}

}  // namespace korvex
