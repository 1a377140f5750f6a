// Ten thousand key presses on the standard calculator's real window, through the driver's key
// command (a press and a release as the keyboard gives them, then the events Qt posted), each
// followed by a forced repaint of the whole window, so that drawing the new state is counted.
// Prints the time per key: mean, median and 99th percentile. Runs on Qt's offscreen platform.

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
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

  std::vector<double> micros;
  micros.reserve(keys.size());
  for (const std::string& key : keys) {
    const auto start = std::chrono::steady_clock::now();
    driver.Execute(key, answers);
    window->repaint();
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  if (!answers.str().empty()) {
    std::fprintf(stderr, "window_keys_bench: the driver refused a key: %s\n",
                 answers.str().c_str());
    return 1;
  }
  const double mean = std::accumulate(micros.begin(), micros.end(), 0.0) / micros.size();
  std::sort(micros.begin(), micros.end());
  std::printf("%zu keys on the window, repaint included (microseconds per key)\n", micros.size());
  std::printf("mean %.1f  median %.1f  p99 %.1f  max %.1f\n", mean, Percentile(micros, 0.5),
              Percentile(micros, 0.99), micros.back());
  return 0;
}
