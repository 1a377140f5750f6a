#include "app/qt_start_guard.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace korvex {
namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

// A message handler is a plain function, so the guard's state lives here; there is one start.
std::string g_failure_line;
std::vector<HeldMessage> g_held;

}  // namespace

QtStartGuard::QtStartGuard(std::string failure_line) {
  g_failure_line = std::move(failure_line);
  g_held.clear();
  previous_ = qInstallMessageHandler(&QtStartGuard::Handle);
}

QtStartGuard::~QtStartGuard() {
  qInstallMessageHandler(previous_);
  for (const HeldMessage& message : g_held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    previous_(message.type, context, message.text);
  }
  g_held.clear();
}

void QtStartGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt's own lines ("could not connect to display", the list of platform plugins) would
    // only bury the one that says what is wrong.
    std::fputs(g_failure_line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  g_held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace korvex
