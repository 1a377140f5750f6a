#pragma once

#include <QHash>
#include <QKeyEvent>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "common/clipboard.h"
#include "common/message_box.h"
#include "expression/evaluate_expression.h"
#include "widgets/fixed_size.h"

namespace korvex::widgets {
class KeyPreview;
}

namespace korvex::expression {

class ExpressionBox;
struct PadKey;

/// Where the expression window hands over when the user leaves it.
enum class ExpressionExit { Standard, Mortgage, Closed };

/// The expression calculator's window `BDS`.
class ExpressionWindow : public QWidget {
  Q_OBJECT
 public:
  /// `leave` is called for L_Normal/F1 (Standard), L_House/F7 (Mortgage) and an accepted close box
  /// (Closed); the window never deletes itself — the program unloads it.
  ExpressionWindow(std::int16_t start_mode, MessageBox& box, Clipboard& clipboard,
                   std::function<void(ExpressionExit)> leave);
  ~ExpressionWindow() override;

  /// The load steps: builds the controls afresh, centres the window on a screen of
  /// `screen_twips` and shows it.
  void Load(const QSize& screen_twips);

  /// What the evaluation reads and writes, as the widgets show it.
  const ExpressionWindowState& State() const { return state_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildPad();
  void PressPadKey(const PadKey& key);
  void Evaluate();
  void ResetLinks();
  void Leave(ExpressionExit exit);
  bool KeyPressed(const QKeyEvent& key);
  bool KeyReleased(int key_code);
  void SizeRule();

  std::int16_t start_mode_;
  MessageBox& box_;
  Clipboard& clipboard_;
  std::function<void(ExpressionExit)> leave_;
  ExpressionWindowState state_;
  QHash<QString, QWidget*> controls_;
  ExpressionBox* expression_ = nullptr;
  widgets::FixedOuterSize outer_size_;
  std::unique_ptr<widgets::KeyPreview> keys_;
};

}  // namespace korvex::expression
