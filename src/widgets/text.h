#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <string_view>

namespace korvex::widgets {

/// The dynamic property of a multi-line box that holds its text exactly, CR LF pairs included,
/// where the box itself shows only the lines.
inline constexpr char kExactTextProperty[] = "exactText";

/// `text`, UTF-8, as a QString.
QString Utf8(std::string_view text);

/// Shows `text` in `box` line by line and keeps it exactly in `kExactTextProperty`.
void SetLinesText(QPlainTextEdit& box, const QString& text);

}  // namespace korvex::widgets
