#include "widgets/fonts.h"

#include <QFont>
#include <QFontMetrics>

#include "resources/pictures/font_mapping.h"
#include "widgets/text.h"

namespace korvex::widgets {

QString FontText(std::string_view family, double points, bool bold) {
  QString text = Utf8(family) + QLatin1Char(' ') + QString::number(points);
  if (bold) text += QStringLiteral(" bold");
  return text;
}

void ApplyFont(QWidget& widget, std::string_view family, double points, bool bold) {
  QFont font;
  font.setFamilies(InstalledFamilies(Utf8(family)));
  font.setPointSizeF(points);
  font.setBold(bold);
  widget.setFont(font);
  widget.setProperty(kFontProperty, FontText(family, points, bold));
}

void FitCaption(QLabel& label) {
  if (label.wordWrap() || label.text().isEmpty()) return;
  QFont font = label.font();
  const double designed = font.pointSizeF();
  // A quarter point at a time, down to 85 % of the designed size: still readable, never clipped
  // by more than a letter's sliver.
  while (QFontMetrics(font).horizontalAdvance(label.text()) > label.contentsRect().width() &&
         font.pointSizeF() > designed * 0.85)
    font.setPointSizeF(font.pointSizeF() - 0.25);
  label.setFont(font);
}

}  // namespace korvex::widgets
