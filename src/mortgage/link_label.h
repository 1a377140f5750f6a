#pragma once

#include <QLabel>
#include <QPoint>

namespace korvex::mortgage {

/// A label used as a link: the hand pointer, red once the mouse has moved over it.
class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  LinkLabel(const QString& text, QWidget* parent);

  /// Red while `hot`, the system's button-text colour otherwise.
  void SetHot(bool hot);

 signals:
  /// The mouse moved over the label.
  void hovered();
  /// The left button went down and came up over the label.
  void clicked();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace korvex::mortgage
