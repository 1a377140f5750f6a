#include "mainwindow/sponsor_window.h"

#include <QCloseEvent>
#include <QPushButton>

#include "frame/layout_table.h"
#include "frame/panel_layout.h"
#include "frame/panel_texts.h"
#include "resources/pictures/picture_list.h"
#include "widgets/accessible_names.h"
#include "widgets/colours.h"
#include "widgets/control_factory.h"
#include "widgets/fonts.h"
#include "widgets/picture_button.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::mainwindow {

SponsorWindow::SponsorWindow(DesktopLinks& links, std::function<void()> closed)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      links_(links),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("ColorEgg"));
  setWindowTitle(widgets::Utf8(kSponsorCaption));
  setWindowIcon(ProgramIcon());
  setAutoFillBackground(true);
  widgets::ApplyBackColour(*this, kWhiteColour);
  for (const ControlDescription& control : SponsorWindowLayout())
    widgets::BuildControl(control, *this);
  widgets::NameControlsForScreenReaders(*this);

  auto* payment = findChild<widgets::PictureButton*>(QStringLiteral("I_AliPay"));
  payment->ShowPayment();
  connect(payment, &widgets::PictureButton::clicked, this,
          [this] { links_.Open(std::string(kPaymentSiteAddress)); });
  connect(findChild<QPushButton*>(QStringLiteral("Cmd_Close")), &QPushButton::clicked, this,
          &QWidget::close);
}

void SponsorWindow::Load(const QSize& screen_twips) {
  // The controls fill the client area to its edges, so that is what holds the window's size;
  // the caption bar and the border come around it, and the whole is centred.
  setFixedSize(widgets::TwipsToPixels(QRect(0, 0, kSponsorWidth, kSponsorHeight)).size());
  create();
  const QSize frame = (frameGeometry().size() - size()) * widgets::kTwipsPerPixel;
  const QSize outer(kSponsorWidth + frame.width(), kSponsorHeight + frame.height());
  const QRect twips((screen_twips.width() - outer.width()) / 2,
                    (screen_twips.height() - outer.height()) / 2, outer.width(), outer.height());
  setProperty(widgets::kTwipsProperty, twips);
  move(widgets::TwipsToPixels(twips).topLeft());
  show();
  activateWindow();
}

void SponsorWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // The owner may unload this window from inside the call; the copy outlives it.
  const std::function<void()> closed = closed_;
  if (closed) closed();
}

}  // namespace korvex::mainwindow
