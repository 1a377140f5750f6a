#pragma once

#include <QLabel>

namespace korvex::mainwindow {

/// A caption the user clicks (a link to another calculator or a web page): the link pointer over
/// it, a click and a hover signal.
class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  LinkLabel(const QString& text, QWidget* parent);

 signals:
  void clicked();
  void hovered();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace korvex::mainwindow
