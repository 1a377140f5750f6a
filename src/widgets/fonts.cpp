#include "widgets/fonts.h"

#include <QFontMetrics>
#include <QVariant>

#include "resources/pictures/font_mapping.h"
#include "widgets/text.h"

namespace korvex::widgets {
namespace {

// What a widget's font holds only in part, kept on the widget: the family by the name it was
// given (the font holds the installed families that stand in for it, the same ones for several
// names), and where a caption was narrowed to fit, the size it was narrowed from and to.
constexpr char kFamilyName[] = "fontFamilyName";
constexpr char kNarrowedFrom[] = "fontNarrowedFrom";
constexpr char kNarrowedTo[] = "fontNarrowedTo";

}  // namespace

void ApplyFont(QWidget& widget, std::string_view family, double points, bool bold) {
  QFont font;
  font.setFamilies(InstalledFamilies(Utf8(family)));
  font.setPointSizeF(points);
  font.setBold(bold);
  SetFittedFont(widget, font, points);
  widget.setProperty(kFamilyName, Utf8(family));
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
  SetFittedFont(label, font, designed);
}

void SetFittedFont(QWidget& widget, const QFont& font, double designed_points) {
  widget.setFont(font);
  const bool narrowed = font.pointSizeF() != designed_points;
  widget.setProperty(kNarrowedFrom, narrowed ? QVariant(designed_points) : QVariant());
  widget.setProperty(kNarrowedTo, narrowed ? QVariant(font.pointSizeF()) : QVariant());
}

double DesignedPoints(const QWidget& widget) {
  const double points = widget.font().pointSizeF();
  // A font set since the narrowing, by whatever means, is taken as it is.
  const QVariant to = widget.property(kNarrowedTo);
  if (to.isValid() && to.toDouble() == points) return widget.property(kNarrowedFrom).toDouble();
  return points;
}

QString ShownFont(const QWidget& widget) {
  const QFont font = widget.font();
  QString family = font.family();
  const QString name = widget.property(kFamilyName).toString();
  if (!name.isEmpty() && font.families() == InstalledFamilies(name)) family = name;
  QString text = family + QLatin1Char(' ') + QString::number(DesignedPoints(widget));
  if (font.bold()) text += QStringLiteral(" bold");
  return text;
}

}  // namespace korvex::widgets
