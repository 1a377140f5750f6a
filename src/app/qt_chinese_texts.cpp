#include "app/qt_chinese_texts.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace korvex {

// The program speaks Chinese only, so Qt's buttons and menus must too, also under LANG=C or an
// English desktop: the file is chosen by name, not by the locale.
bool LoadQtChineseTexts(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace korvex
