#include "widgets/text.h"

namespace korvex::widgets {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetLinesText(QPlainTextEdit& box, const QString& text) {
  box.setProperty(kExactTextProperty, text);
  // The CR LF pairs end lines; a last one would show as an empty line under the text.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  box.setPlainText(shown);
}

}  // namespace korvex::widgets
