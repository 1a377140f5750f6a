// Ten thousand key presses on the standard calculator's real window, through the driver's key
// command (a press and a release as the keyboard gives them, then the events Qt posted), with
// the painting of the new state counted: once as Qt paints after a key, once with the whole
// window repainted after each. Prints the time per key: mean, median and 99th percentile.
// Runs on Qt's offscreen platform.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "resources/pictures/font_mapping.h"

namespace {

constexpr std::size_t kKeys = 10'000;

// Digits and operators most of the time, now and then a clear, a percent, a root, the grand
// total and the memory keys; none of the keys that leave the window or open another one.
std::vector<std::string> MixedKeys(std::size_t count) {
  static const char* const kTyped[] = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2",     "3",         "4",
      "5", "6", "7", "8", "9", ".", "+", "-", "*", "/", "=", "=", "Enter", "Backspace", "NumPlus"};
  static const char* const kOccasional[] = {"B",      "F",      "G",      "Delete", "Ctrl+A",
                                            "Ctrl+J", "Ctrl+R", "Ctrl+C", "Esc"};
  std::mt19937 random(12345);
  std::vector<std::string> keys;
  keys.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char* name = random() % 20 == 0 ? kOccasional[random() % std::size(kOccasional)]
                                          : kTyped[random() % std::size(kTyped)];
    keys.push_back(std::string("key ") + name);
  }
  return keys;
}

QWidget* MainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String("Ruvadavo") && window->isVisible()) return window;
  return nullptr;
}

double Percentile(const std::vector<double>& sorted, double fraction) {
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
  return sorted[index];
}

// Counts the paint events of every widget, to show the repaint was really done and counted.
class PaintCounter : public QObject {
 public:
  long count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return QObject::eventFilter(watched, event);
  }
};

// Sends every key through the driver, then `paint`, and prints the time per key.
template <typename Paint>
void Measure(korvex::driver::Driver& driver, const std::vector<std::string>& keys,
             std::ostream& answers, PaintCounter& paints, const char* what, Paint paint) {
  std::vector<double> micros;
  micros.reserve(keys.size());
  paints.count = 0;
  // The process's CPU time as well: on a machine shared with other work the wall-clock figures
  // also count the waits for a processor.
  const std::clock_t cpu_start = std::clock();
  for (const std::string& key : keys) {
    const auto start = std::chrono::steady_clock::now();
    driver.Execute(key, answers);
    paint();
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  const double cpu_per_key = static_cast<double>(std::clock() - cpu_start) * 1e6 / CLOCKS_PER_SEC /
                             static_cast<double>(keys.size());
  const double mean = std::accumulate(micros.begin(), micros.end(), 0.0) / micros.size();
  std::sort(micros.begin(), micros.end());
  std::printf("%zu keys, %s (%.1f widgets painted a key), microseconds per key:\n", keys.size(),
              what, static_cast<double>(paints.count) / static_cast<double>(keys.size()));
  std::printf("  mean %.1f  median %.1f  p99 %.1f  max %.1f  CPU time %.1f\n", mean,
              Percentile(micros, 0.5), Percentile(micros, 0.99), micros.back(), cpu_per_key);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  korvex::MapWindowsFonts();
  korvex::driver::Driver driver("");
  QWidget* window = MainWindow();
  if (!window) {
    std::fprintf(stderr, "window_keys_bench: the standard calculator's window did not open\n");
    return 1;
  }
  const std::vector<std::string> keys = MixedKeys(kKeys);
  std::ostringstream answers;  // the key command answers nothing; errors would land here
  // A few keys first, so that fonts and pictures the first paint loads are not counted.
  for (const char* warm : {"key 1", "key +", "key 2", "key Enter", "key Esc"}) {
    driver.Execute(warm, answers);
    window->repaint();
  }
  PaintCounter paints;
  QApplication::instance()->installEventFilter(&paints);
  // What a user waits for: the controls the key changed, painted as Qt paints them (any update
  // still pending is sent at once). Then the upper bound: the whole window painted after each key.
  Measure(driver, keys, answers, paints, "as Qt paints after each key",
          [window] { QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest); });
  Measure(driver, keys, answers, paints, "whole window repainted after each key",
          [window] { window->repaint(); });
  if (!answers.str().empty()) {
    std::fprintf(stderr, "window_keys_bench: the driver refused a key: %s\n",
                 answers.str().c_str());
    return 1;
  }
  return 0;
}
