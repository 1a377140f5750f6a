#include "font_mapping.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QString>
#include <QStringList>

namespace korvex {
namespace {

// Sans-serif fonts with simplified Han characters, best first: the Windows face where a
// desktop has it, then the families Debian and other distributions ship.
QStringList CjkSans() {
  return {QStringLiteral("Microsoft YaHei"),     QStringLiteral("Noto Sans CJK SC"),
          QStringLiteral("Source Han Sans SC"),  QStringLiteral("Source Han Sans CN"),
          QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei"),
          QStringLiteral("Droid Sans Fallback")};
}

// Song (Ming) style fonts; where none is installed the sans list above still gives every
// character a glyph.
QStringList CjkSerif() {
  return {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
          QStringLiteral("Source Han Serif CN"), QStringLiteral("AR PL UMing CN"),
          QStringLiteral("AR PL SungtiL GB")};
}

// The fonts that stand in for each Windows font, best first. Qt tries them in order and falls
// back through the same list glyph by glyph. DejaVu Sans therefore comes before every CJK font:
// digits, Latin letters and signs stay on it (WenQuanYi's digits are visibly smaller at the same
// size), and only characters it lacks, the Han text and the full-width operator signs, go on to
// a CJK font. For 微软雅黑 and 宋体 the Windows faces themselves come first: where a desktop has
// them, their own digits fit their Han characters.
QHash<QString, QStringList> WindowsFonts() {
  const QString latin = QStringLiteral("DejaVu Sans");
  const QStringList sans = CjkSans();
  return {
      {QStringLiteral("Verdana"), QStringList{latin} + sans},
      {QStringLiteral("Tahoma"), QStringList{latin} + sans},
      {QStringLiteral("微软雅黑"), QStringList{QStringLiteral("Microsoft YaHei"), latin} + sans},
      {QStringLiteral("宋体"), QStringList{QStringLiteral("SimSun"), latin} + CjkSerif() + sans},
  };
}

}  // namespace

// The windows name the Windows fonts they were laid out with; a desktop without them would
// otherwise get whatever Qt's default match gives. It runs once the QApplication exists and
// before the first widget: a font Qt has resolved once stays cached as it was resolved.
void MapWindowsFonts() {
  const QHash<QString, QStringList> fonts = WindowsFonts();
  for (auto font = fonts.cbegin(); font != fonts.cend(); ++font)
    QFont::insertSubstitutions(font.key(), font.value());
}

QStringList InstalledFamilies(const QString& family) {
  // Qt looks up the fallback fonts for each family a font names first, a search through every
  // font of the desktop: the Windows names would each pay it again, where their installed
  // families share one. The answer is kept for the run: the desktop's fonts are read once too.
  static QHash<QString, QStringList> resolved;
  if (const auto kept = resolved.constFind(family); kept != resolved.cend()) return *kept;
  // The list of families rather than a question per candidate: asking for a family the desktop
  // lacks makes Qt read every font's other names.
  static const QStringList desktop = QFontDatabase::families();
  QStringList installed;
  for (const QString& candidate : WindowsFonts().value(family))
    if (desktop.contains(candidate, Qt::CaseInsensitive)) installed.append(candidate);
  // A name this program does not map, or a desktop with none of the stand-ins, keeps the name
  // and Qt's own match.
  if (installed.isEmpty()) installed.append(family);
  resolved.insert(family, installed);
  return installed;
}

}  // namespace korvex
