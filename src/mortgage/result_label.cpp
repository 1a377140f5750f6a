#include "mortgage/result_label.h"

#include <QFont>
#include <QFontMetricsF>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace korvex::mortgage {
namespace {

// The size the label was laid out with, remembered at its first result, so a short figure after
// a long one is shown large again.
constexpr char kLaidOutPoints[] = "korvexLaidOutPoints";
constexpr double kStep = 0.25;
constexpr double kSmallest = 1.0;

bool Fits(const QFont& font, const QString& text, double width) {
  return QFontMetricsF(font).horizontalAdvance(text) <= width;
}

}  // namespace

void ShowResult(QLabel& label, const QString& text) {
  QVariant laid_out = label.property(kLaidOutPoints);
  if (!laid_out.isValid()) {
    laid_out = label.font().pointSizeF();
    label.setProperty(kLaidOutPoints, laid_out);
  }
  QFont font = label.font();
  font.setPointSizeF(laid_out.toDouble());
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
  label.setFont(font);
  label.setText(text);
}

}  // namespace korvex::mortgage
