#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

namespace korvex {

/// Held while the QApplication is made: if Qt cannot start its windowing system (the named
/// display is gone), the program ends with one line on standard error and status 1 instead of
/// Qt's abort. Qt's other messages of that time are passed on when the guard ends.
class QtStartGuard {
 public:
  /// `failure_line` is what standard error gets if the windowing system does not start.
  explicit QtStartGuard(std::string failure_line);
  ~QtStartGuard();
  QtStartGuard(const QtStartGuard&) = delete;
  QtStartGuard& operator=(const QtStartGuard&) = delete;

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

  QtMessageHandler previous_;
};

}  // namespace korvex
