// The floor of a Qt Widgets start: one window with one line of text and nothing else, built from
// the same Qt libraries as korvex. scripts/bench-start.sh measures korvex against it.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("0"));
  window.resize(541, 369);
  window.show();
  return QApplication::exec();
}
