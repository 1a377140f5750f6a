#include "mainwindow/history_window.h"

#include <QCloseEvent>
#include <QScrollBar>

#include "resources/pictures/picture_list.h"
#include "widgets/accessible_names.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::mainwindow {

HistoryWindow::HistoryWindow(std::function<bool()> keep_open)
    : keep_open_(std::move(keep_open)), hist_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("History"));
  setWindowTitle(QStringLiteral("历史计算步骤 - Korvex 桌面计算器"));
  setWindowIcon(ProgramIcon());
  hist_->setObjectName(QStringLiteral("T_Hist"));
  hist_->setReadOnly(true);
  hist_->setLineWrapMode(QPlainTextEdit::NoWrap);
  hist_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  hist_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  widgets::ApplyFont(*hist_, "Tahoma", 12, false);
  resize(widgets::TwipsToPixels(QRect(0, 0, 7710, 2910)).size());
  widgets::NameControlsForScreenReaders(*this);
}

void HistoryWindow::SetHistoryText(const std::string& text) {
  if (text == text_) return;
  // Each equals adds one finished line at the end. Only that line goes into the box: setting the
  // whole text again lays out every earlier line, which slowed equals down as the history grew.
  const bool one_more_line = !text_.empty() && text_.ends_with("\r\n") &&
                             text.size() > text_.size() && text.starts_with(text_);
  if (one_more_line) {
    QString added = QString::fromStdString(text.substr(text_.size()));
    hist_->setProperty(widgets::kExactTextProperty, QString::fromStdString(text));
    added.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (added.endsWith(QLatin1Char('\n'))) added.chop(1);
    hist_->appendPlainText(added);
  } else {
    widgets::SetLinesText(*hist_, QString::fromStdString(text));
  }
  text_ = text;
  // The newest line is last: keep it in view.
  hist_->verticalScrollBar()->setValue(hist_->verticalScrollBar()->maximum());
}

void HistoryWindow::closeEvent(QCloseEvent* event) {
  if (keep_open_ && keep_open_()) {
    event->ignore();
    hide();
    return;
  }
  event->accept();
}

void HistoryWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  hist_->setGeometry(rect());
}

}  // namespace korvex::mainwindow
