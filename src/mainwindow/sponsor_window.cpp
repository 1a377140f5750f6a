#include "mainwindow/sponsor_window.h"

#include <QCloseEvent>
#include <QPalette>
#include <QPushButton>

#include "mainwindow/control_builder.h"
#include "mainwindow/panel_controls.h"
#include "mainwindow/panel_layout.h"
#include "mainwindow/panel_texts.h"
#include "mainwindow/picture_button.h"
#include "mainwindow/twips.h"
#include "resources/pictures/picture_list.h"

namespace korvex::mainwindow {

SponsorWindow::SponsorWindow(DesktopLinks& links, std::function<void()> closed)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      links_(links),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("ColorEgg"));
  setWindowTitle(QString::fromUtf8(kSponsorCaption.data(), qsizetype(kSponsorCaption.size())));
  setWindowIcon(ProgramIcon());
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setProperty(kBackProperty, QStringLiteral("255,255,255"));
  for (const PanelControl& layout : SponsorWindowLayout()) BuildPanelControl(layout, this);

  auto* payment = findChild<PictureButton*>(QStringLiteral("I_AliPay"));
  payment->ShowPayment();
  connect(payment, &PictureButton::clicked, this,
          [this] { links_.Open(std::string(kPaymentSiteAddress)); });
  connect(findChild<QPushButton*>(QStringLiteral("Cmd_Close")), &QPushButton::clicked, this,
          &QWidget::close);
}

void SponsorWindow::Load(const QSize& screen_twips) {
  // Every control fits the client area, the caption bar and border come on top of it.
  const QRect twips((screen_twips.width() - kSponsorWidth) / 2,
                    (screen_twips.height() - kSponsorHeight) / 2, kSponsorWidth, kSponsorHeight);
  const QRect pixels = TwipsToPixels(twips);
  setFixedSize(pixels.size());
  setProperty(kTwipsProperty, twips);
  move(pixels.topLeft());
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
