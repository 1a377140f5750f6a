#include "mortgage/result_label.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "widgets/fonts.h"

namespace korvex::mortgage {
namespace {

constexpr double kStep = 0.25;
constexpr double kSmallest = 1.0;

bool Fits(const QFont& font, const QString& text, double width) {
  return QFontMetricsF(font).horizontalAdvance(text) <= width;
}

}  // namespace

void ShowResult(QLabel& label, const QString& text) {
  // From the size the label was laid out with, so a short figure after a long one is shown large
  // again.
  const double laid_out = widgets::DesignedPoints(label);
  QFont font = label.font();
  font.setPointSizeF(laid_out);
  const double width = label.contentsRect().width() - 2 * label.margin();
  if (!Fits(font, text, width)) {
    // Widths grow nearly in step with the size: start from the proportional size, then go down a
    // quarter point at a time for what hinting adds.
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    double points = std::floor(font.pointSizeF() * width / advance / kStep) * kStep;
    font.setPointSizeF(std::max(points, kSmallest));
    while (!Fits(font, text, width) && font.pointSizeF() - kStep >= kSmallest) {
      points = font.pointSizeF() - kStep;
      font.setPointSizeF(points);
    }
  }
  widgets::SetFittedFont(label, font, laid_out);
  label.setText(text);
}

}  // namespace korvex::mortgage
