#include <QApplication>
#include <QStringList>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform_choice.h"
#include "app/program.h"
#include "app/qt_clip_player.h"
#include "app/qt_message_box.h"
#include "app/qt_platform_services.h"
#include "app/qt_start.h"
#include "app/qt_start_guard.h"
#include "app/start_up.h"
#include "mainwindow/qt_tray_icon.h"
#include "resources/pictures/font_mapping.h"
#include "resources/pictures/picture_list.h"

int main(int argc, char* argv[]) {
  // --help and --version, and a start with no display, are answered before Qt looks for one.
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto environment = [](const char* name) { return std::getenv(name); };
  if (const auto status = korvex::AnswerBeforeWindows(arguments, environment, std::cout, std::cerr))
    return *status;

  // The platform is chosen for this process alone: programs it opens links with choose their own.
  const std::string platform = korvex::ChoosePlatform(korvex::ReadSessionEnvironment());
  if (!platform.empty()) qputenv("QT_QPA_PLATFORM", platform.c_str());
  std::optional<korvex::QtStartGuard> start_guard(
      std::in_place,
      korvex::UnreachableDisplayLine(korvex::ReadDisplaySetting(arguments, environment)));
  QApplication app(argc, argv);
  start_guard.reset();
  if (!platform.empty()) qunsetenv("QT_QPA_PLATFORM");
  if (const auto note = korvex::PlatformNote(QGuiApplication::platformName().toStdString());
      !note.empty())
    std::cerr << note << '\n';
  korvex::MapWindowsFonts();
  korvex::PrepareQtProgram(app);
  QApplication::setWindowIcon(korvex::ProgramIcon());
  // The program ends its run itself once no window is loaded; a switch between the calculators
  // or the sponsor window hiding the main window must not end it on the way.
  QApplication::setQuitOnLastWindowClosed(false);
  // The program's command line is its arguments joined with single spaces.
  const QString command_line = QApplication::arguments().mid(1).join(QLatin1Char(' '));

  korvex::QtMessageBox message_box;
  korvex::QtClipPlayer clip_player;
  korvex::QtClipboard clipboard;
  korvex::QtDesktopLinks desktop_links;
  korvex::QtClock clock;
  korvex::QtScreen screen;
  korvex::mainwindow::QtTrayIcon tray;
  korvex::PlatformServices services;
  services.message_box = &message_box;
  services.clip_player = &clip_player;
  services.clipboard = &clipboard;
  services.desktop_links = &desktop_links;
  services.clock = &clock;
  services.screen = &screen;
  services.tray = &tray;
  korvex::Program program(services);
  if (!program.Start(command_line.toStdString())) return 2;
  if (!program.Running()) return 0;
  return QApplication::exec();
}
