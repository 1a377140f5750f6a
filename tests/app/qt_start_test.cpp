// The program's Qt start on a desktop unlike the one it was drawn on: an English C locale, a
// dark theme, a German keyboard, a screen reader. Every window is the real one, run by the
// driver on recording services.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "app/keypad_decimal.h"
#include "app/qt_message_box.h"
#include "app/qt_start.h"
#include "driver/driver.h"
#include "resources/pictures/font_mapping.h"

namespace korvex {
namespace {

// qt6ct's "darker" scheme as a dark desktop gives it: light text on dark grey, a teal highlight.
QPalette DarkDesktop() {
  QPalette dark;
  const std::pair<QPalette::ColorRole, QRgb> roles[] = {
      {QPalette::WindowText, 0xffffff},  {QPalette::Button, 0x424245},
      {QPalette::Light, 0x979797},       {QPalette::Midlight, 0x5e5c5b},
      {QPalette::Dark, 0x302f2e},        {QPalette::Mid, 0x4a4947},
      {QPalette::Text, 0xffffff},        {QPalette::ButtonText, 0xffffff},
      {QPalette::Base, 0x3d3d3d},        {QPalette::Window, 0x222020},
      {QPalette::Highlight, 0x12608a},   {QPalette::HighlightedText, 0xf9f9f9},
      {QPalette::ToolTipBase, 0x3f3f36}, {QPalette::ToolTipText, 0xffffff},
  };
  for (const auto& [role, rgb] : roles) dark.setColor(role, QColor(rgb));
  return dark;
}

// The user's side is set before Qt starts: an English C locale. Each test then chooses the
// desktop's palette, which the program's start meets.
class QtStartTest : public ::testing::Test {
 protected:
  QtStartTest() {
    setenv("LANG", "C", 1);
    setenv("LC_ALL", "C", 1);
    unsetenv("LANGUAGE");
    app_ = std::make_unique<QApplication>(argc_, argv_);
    plain_desktop_ = QApplication::palette();
    MapWindowsFonts();
  }

  // The program's Qt start on a desktop whose theme gives `desktop`.
  void PrepareOn(const QPalette& desktop) {
    QApplication::setPalette(desktop);
    PrepareQtProgram(*app_);
  }

  // Starts the program with `options` and carries out `script`, one command a line.
  void Start(const char* options, const char* script = "") {
    driver_ = std::make_unique<driver::Driver>(options);
    std::istringstream lines(script);
    std::ostringstream answers;
    for (std::string line; std::getline(lines, line);) driver_->Execute(line, answers);
  }

  QWidget* Control(const char* name) const {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* found = window->findChild<QWidget*>(QString::fromLatin1(name))) return found;
    return nullptr;
  }

  int argc_ = 1;
  char name_[16] = "qt_start_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
  QPalette plain_desktop_;
  std::map<std::string, QStringList> plain_colours_;
  std::unique_ptr<driver::Driver> driver_;
};

TEST_F(QtStartTest, QtsOwnTextsAreChineseUnderTheCLocale) {
  PrepareOn(plain_desktop_);
  QString button;
  QTimer::singleShot(0, [&button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    button = box->button(QMessageBox::Ok)->text();
    box->accept();
  });
  QtMessageBox().Show(MessageIcon::Critical, "参数错误", "text");
  EXPECT_EQ(button, QStringLiteral("确定"));

  // Each entry without its shortcut letter "(&U)" and its key "\tCtrl+Z" has no Latin letter left.
  QLineEdit box;
  std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  int entries = 0;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    ++entries;
    QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    EXPECT_FALSE(caption.isEmpty() ||
                 caption.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << action->text().toStdString();
  }
  EXPECT_GT(entries, 0);
}

// What lies behind a control: its own base where it draws one, else the nearest widget up the
// chain that paints its background (a window always does).
QColor BackBehind(const QWidget& widget) {
  if (qobject_cast<const QLineEdit*>(&widget) ||
      qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QComboBox*>(&widget))
    return widget.palette().color(QPalette::Base);
  if (qobject_cast<const QPushButton*>(&widget)) return widget.palette().color(QPalette::Button);
  for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
    if (up->autoFillBackground() || up->isWindow())
      return up->palette().color(up->backgroundRole());
  return widget.palette().color(widget.backgroundRole());
}

// Every named control of the shown windows as "window/name: text colour on background colour",
// sorted: Qt keeps no order among top-level windows.
QStringList ColoursShown() {
  QStringList shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    shown.append(window->objectName() + QStringLiteral(": ") +
                 window->palette().color(window->backgroundRole()).name());
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      const QString name = widget->objectName();
      if (!widget->isVisible() || name.isEmpty() || name.startsWith(QStringLiteral("qt_")))
        continue;
      const QPalette::ColorRole text =
          qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget)
              ? QPalette::Text
              : widget->foregroundRole();
      shown.append(window->objectName() + QLatin1Char('/') + name + QStringLiteral(": ") +
                   widget->palette().color(text).name() + QStringLiteral(" on ") +
                   BackBehind(*widget).name());
    }
  }
  shown.sort();
  return shown;
}

// Under a dark theme every control shows the colours it shows on a plain light desktop: the
// designed RGB colours (the mortgage window's teal captions, the panel's blue links) were chosen
// against light system colours and must not meet dark ones.
TEST_F(QtStartTest, ADarkThemeLeavesTheDesignedColours) {
  struct Case {
    const char* name;
    const char* options;
    const char* script;
  };
  const Case cases[] = {
      {"standard calculator with panel and history", "", "key 1\nclick Image_Logo\nkey H\n"},
      {"sponsor window", "", "click Image_Logo\nclick L_ZanZhu\n"},
      {"expression calculator", "/f2", ""},
      {"mortgage calculator, first tab", "/f7", ""},
      {"mortgage calculator, fund tab", "/f7", "set Tab_DK 公积金可贷额度计算\n"},
  };
  for (const QPalette& desktop : {plain_desktop_, DarkDesktop()}) {
    PrepareOn(desktop);
    for (const Case& c : cases) {
      Start(c.options, c.script);
      const QStringList shown = ColoursShown();
      driver_.reset();
      QStringList& plain = plain_colours_[c.name];
      if (plain.isEmpty()) {
        plain = shown;
        continue;
      }
      for (qsizetype i = 0; i < std::min(plain.size(), shown.size()); ++i)
        EXPECT_EQ(shown[i].toStdString(), plain[i].toStdString()) << c.name;
      EXPECT_EQ(shown.size(), plain.size()) << c.name;
    }
  }
}

// Roles a screen reader passes over or names itself: drawn outlines and strips, a box's inner
// viewport and scroll bars, and labels, which are read by their text.
bool ReadByItself(QAccessible::Role role) {
  return role == QAccessible::Border || role == QAccessible::Client ||
         role == QAccessible::ScrollBar || role == QAccessible::StaticText;
}

void CollectNameless(QAccessibleInterface* parent, const QString& path, QStringList& nameless) {
  for (int i = 0; i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    if (!child || child->state().invisible) continue;
    const QString here =
        path + QLatin1Char('/') + (child->object() ? child->object()->objectName() : QString());
    if (!ReadByItself(child->role()) && child->text(QAccessible::Name).isEmpty())
      nameless.append(here);
    CollectNameless(child, here, nameless);
  }
}

TEST_F(QtStartTest, EveryControlHasANameAndTheDisplayReadsItsText) {
  PrepareOn(plain_desktop_);
  struct Case {
    const char* name;
    const char* options;
    const char* script;
  };
  const Case cases[] = {
      {"standard calculator with panel and history", "", "click Image_Logo\nkey H\n"},
      {"sponsor window", "", "click Image_Logo\nclick L_ZanZhu\n"},
      {"expression calculator", "/f2", ""},
      {"mortgage calculator, first tab", "/f7", ""},
      {"mortgage calculator, fund tab", "/f7", "set Tab_DK 公积金可贷额度计算\n"},
  };
  for (const Case& c : cases) {
    Start(c.options, c.script);
    QStringList nameless;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible())
        CollectNameless(QAccessible::queryAccessibleInterface(window), window->objectName(),
                        nameless);
    EXPECT_TRUE(nameless.isEmpty())
        << c.name << ": " << nameless.join(QLatin1Char(' ')).toStdString();
    driver_.reset();
  }

  Start("", "key 1\nkey 2\nkey .\nkey 5\n");
  QAccessibleInterface* display = QAccessible::queryAccessibleInterface(Control("T_Show"));
  EXPECT_EQ(display->text(QAccessible::Value), QStringLiteral("12.5"));
  EXPECT_FALSE(display->text(QAccessible::Name).isEmpty());
}

TEST(KeypadDecimal, OnlyTheKeypadsSeparatorKeysAreTheDecimalKey) {
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    bool decimal;
  };
  const Case cases[] = {
      {"keypad comma of a German layout", Qt::Key_Comma, Qt::KeypadModifier, ",", true},
      {"keypad comma with Shift held", Qt::Key_Comma, Qt::KeypadModifier | Qt::ShiftModifier, ",",
       true},
      {"keypad Arabic decimal separator", 0x066b, Qt::KeypadModifier, "\u066b", true},
      {"main block comma", Qt::Key_Comma, Qt::NoModifier, ",", false},
      {"keypad point of a US layout", Qt::Key_Period, Qt::KeypadModifier, ".", false},
      {"keypad Delete with Num Lock off", Qt::Key_Delete, Qt::KeypadModifier, "", false},
      {"keypad digit", Qt::Key_5, Qt::KeypadModifier, "5", false},
  };
  // A keyboard of the test's own: without an application, Qt's primary keyboard would be made
  // for the event and never freed.
  const QInputDevice keyboard;
  for (const Case& c : cases) {
    const QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers, 0, 0, 0, QString::fromUtf8(c.text),
                        false, 1, &keyboard);
    EXPECT_EQ(IsKeypadDecimal(key), c.decimal) << c.name;
  }
}

// Keys as a keyboard gives them: to the window, which hands them to its focused control.
void Type(QWidget* window, std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
  for (const auto& [key, modifiers] : keys) QTest::keyClick(window->windowHandle(), key, modifiers);
}

TEST_F(QtStartTest, TheKeypadsDecimalKeyTypesThePointOnAnyLayout) {
  PrepareOn(plain_desktop_);
  constexpr Qt::KeyboardModifiers pad = Qt::KeypadModifier;
  struct Case {
    const char* name;
    Qt::KeyboardModifiers comma;
    const char* sum;
    const char* expression;
  };
  // keypad 1 , 5 + 1 Enter; the main block's comma stays a key the calculator does not use.
  const Case cases[] = {
      {"keypad comma", pad, "2.5", "1.5"},
      {"main block comma", Qt::NoModifier, "16", "1,5"},
  };
  for (const Case& c : cases) {
    Start("");
    Type(Control("T_Show")->window(), {{Qt::Key_1, pad},
                                       {Qt::Key_Comma, c.comma},
                                       {Qt::Key_5, pad},
                                       {Qt::Key_Plus, pad},
                                       {Qt::Key_1, pad},
                                       {Qt::Key_Enter, pad}});
    EXPECT_EQ(qobject_cast<QLineEdit*>(Control("T_Show"))->text(), QString::fromUtf8(c.sum))
        << c.name;
    driver_.reset();

    Start("/f2");
    Type(Control("T_BDS")->window(),
         {{Qt::Key_1, pad}, {Qt::Key_Comma, c.comma}, {Qt::Key_5, pad}});
    EXPECT_EQ(qobject_cast<QLineEdit*>(Control("T_BDS"))->text(), QString::fromUtf8(c.expression))
        << c.name;
    driver_.reset();
  }
}

}  // namespace
}  // namespace korvex
