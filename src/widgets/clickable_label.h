#pragma once

#include <QLabel>

namespace korvex::widgets {

/// A label the user clicks like a button: a click is a press and a release of the left button
/// over it; every move over it is a hover.
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  /// `pass_on` hands presses and moves on to the widget behind as well (the window's drag and
  /// hover reset see them), where a caption keeps them to itself.
  ClickableLabel(const QString& text, QWidget* parent, bool pass_on);

 signals:
  void clicked();
  void hovered();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool pass_on_;
  bool pressed_ = false;
};

}  // namespace korvex::widgets
