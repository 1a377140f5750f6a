// The information panel at the window's right, which the logo and F1 open and close, and the
// sponsor window that its "赞助" link shows in the window's place.
#include <QLabel>
#include <QPalette>

#include "frame/layout_table.h"
#include "frame/panel_layout.h"
#include "frame/panel_texts.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_version.h"
#include "mainwindow/sponsor_window.h"
#include "standard/value.h"
#include "widgets/accessible_names.h"
#include "widgets/colours.h"
#include "widgets/control_factory.h"
#include "widgets/fonts.h"
#include "widgets/link_label.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::mainwindow {
QWidget* MainWindow::PanelControl(const QString& name) {
  for (const ControlDescription& control : InfoPanelLayout()) {
    if (widgets::Utf8(control.name) != name) continue;
    BuildPanel();
    return controls_.value(name);
  }
  return nullptr;
}

void MainWindow::BuildPanel() {
  // Built at the first need rather than at every load: most runs never open the panel, and its
  // texts are the bulk of the window's widgets.
  if (panel_built_) return;
  panel_built_ = true;
  for (const ControlDescription& control : InfoPanelLayout()) {
    QWidget* widget = widgets::BuildControl(control, *this);
    controls_.insert(widget->objectName(), widget);
  }
  widgets::NameControlsForScreenReaders(*this);
  for (std::size_t box = 0; box < std::size(kPanelBoxLabels); ++box) {
    auto* label =
        qobject_cast<widgets::LinkLabel*>(controls_.value(widgets::Utf8(kPanelBoxLabels[box])));
    connect(label, &widgets::LinkLabel::clicked, this, [this, box] { ChoosePanelBox(box); });
  }
  const auto link = [this](const char* name) {
    return qobject_cast<widgets::LinkLabel*>(controls_.value(QString::fromLatin1(name)));
  };
  connect(link("L_Email"), &widgets::LinkLabel::clicked, this,
          [this] { links_.Open(FeedbackMailLink()); });
  connect(link("L_Weibo"), &widgets::LinkLabel::clicked, this,
          [this] { links_.Open(std::string(kWeiboAddress)); });
  connect(link("L_ZanZhu"), &widgets::LinkLabel::clicked, this, &MainWindow::OpenSponsorWindow);
}

void MainWindow::ClickLogo() {
  BuildPanel();
  Control<QLabel>("L_Title")->setText(widgets::Utf8(kProgramTitle));
  Control<QLabel>("L_Ver")->setText(QString::fromStdString(VersionText()));
  // The strip shows only the display; the panel waits until the window is whole again.
  if (standard::IsTrue(calc_.state().MiniMode)) return;
  const bool open = !standard::IsTrue(calc_.state().PanelOpen);
  // Open first, so that the size rule leaves the wider window alone.
  calc_.SetPanelOpen(open);
  SetTwipsSize(open ? kPanelWidth : kNormalWidth, Place().height);
  RealignDocked();
}

void MainWindow::ChoosePanelBox(std::size_t box) {
  for (std::size_t i = 0; i < std::size(kPanelBoxes); ++i) {
    const bool chosen = i == box;
    widgets::ApplyColour(*controls_.value(widgets::Utf8(kPanelBoxLabels[i])),
                         chosen ? kChosenLabelColour : kOtherLabelColour);
    controls_.value(widgets::Utf8(kPanelBoxes[i]))->setVisible(chosen);
  }
}

void MainWindow::OpenSponsorWindow() {
  if (sponsor_) return;
  place_before_sponsor_ = widgets::TwipsGeometry(*this);
  hide();
  sponsor_ = std::make_unique<SponsorWindow>(links_, [this] { CloseSponsorWindow(); });
  sponsor_->Load(QSize(screen_.WidthTwips(), screen_.HeightTwips()));
}

void MainWindow::CloseSponsorWindow() {
  if (!sponsor_) return;
  sponsor_->hide();
  sponsor_.release()->deleteLater();
  // Only hidden meanwhile: the display, the memory and the docking are as they were left.
  show();
  widgets::SetTwipsGeometry(*this, place_before_sponsor_);
  TakeFocus();
}

}  // namespace korvex::mainwindow
