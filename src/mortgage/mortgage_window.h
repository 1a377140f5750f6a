#pragma once

#include <QHash>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "common/clock.h"
#include "common/message_box.h"
#include "mortgage/check_message.h"
#include "mortgage/tips.h"
#include "widgets/fixed_size.h"
#include "widgets/key_preview.h"

namespace korvex::mortgage {

class FundPage;
class RepaymentPage;

/// Where the mortgage window hands over when the user leaves it.
enum class MortgageExit { Standard, Expression, Closed };

/// The mortgage calculator's window `House`.
class MortgageWindow : public QWidget {
  Q_OBJECT
 public:
  /// `leave` is called for L_Normal/F1 (Standard), L_BDS/F2 (Expression) and an accepted close
  /// box (Closed); the window never deletes itself — the program unloads it.
  MortgageWindow(MessageBox& box, Clock& clock, std::function<void(MortgageExit)> leave);
  ~MortgageWindow() override;

  /// The load steps: builds the controls afresh, centres the window on a screen of
  /// `screen_twips` and shows it.
  void Load(const QSize& screen_twips);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ConnectControls();
  void ShowTips(TipEvent event);
  void ShowTab(int index);
  void Calculate();
  void CarryOver();
  void ShowMessage(const std::optional<CheckMessage>& message);
  void ResetLinks();
  void HoldSize();
  void Leave(MortgageExit exit);
  bool KeyReleased(int key_code);

  MessageBox& box_;
  Clock& clock_;
  std::function<void(MortgageExit)> leave_;
  TipsArray tips_;
  QHash<QString, QWidget*> controls_;
  std::unique_ptr<RepaymentPage> repayment_;
  std::unique_ptr<FundPage> fund_;
  std::unique_ptr<widgets::KeyPreview> keys_;
  widgets::FixedOuterSize outer_size_;
};

}  // namespace korvex::mortgage
