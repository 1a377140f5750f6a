#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace korvex::support {

/// One application per test, gone before the next: Qt's fonts and input devices go with it.
class QtFixture : public ::testing::Test {
 protected:
  int argc_ = 1;
  char name_[12] = "korvex_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_ = std::make_unique<QApplication>(argc_, argv_);
};

}  // namespace korvex::support
