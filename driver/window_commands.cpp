#include "driver/window_commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest/QTest>

#include "driver/key_names.h"
#include "driver/script_text.h"
#include "frame/layout_table.h"
#include "mainwindow/main_window.h"
#include "standard/state_query.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/picture_button.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::driver {
namespace {

// Two whole numbers separated by a space, as the size and range commands take them.
std::optional<std::pair<int, int>> TwoNumbers(std::string_view text) {
  const auto [first, second] = SplitWord(text);
  try {
    return std::pair{std::stoi(std::string(first)), std::stoi(std::string(second))};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string YesNo(bool value) { return value ? "yes" : "no"; }

// Makes `window` the active one, as a click on it or a move of the focus there would.
void Activate(QWidget& window) {
  if (QApplication::activeWindow() == &window || !window.isVisible()) return;
  window.activateWindow();
  QApplication::setActiveWindow(&window);
}

// Lets Qt deliver what the last action posted (activation, focus, deferred deletes); the
// program's timers are never started in the driver, so no tick slips in here.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A button's mnemonic (Alt+O) shows the button pressed for a moment before its click, on a timer
// of Qt's own; the key is finished once that click has happened.
void FinishAnimatedClicks() {
  const auto pressed = [] {
    for (QWidget* window : QApplication::topLevelWidgets())
      for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isDown()) return true;
    return false;
  };
  QDeadlineTimer deadline(1000);
  while (pressed() && !deadline.hasExpired()) QTest::qWait(10);
}

void SendMouseMove(QWidget& widget, const QPoint& local) {
  QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(widget.mapToGlobal(local)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

std::string Text(const QWidget& widget) {
  if (widget.isWindow()) return widget.windowTitle().toStdString();
  const QVariant picture = widget.property(widgets::kPictureProperty);
  if (picture.isValid()) return picture.toString().toStdString();
  if (auto* box = qobject_cast<const QLineEdit*>(&widget)) return box->text().toStdString();
  const QVariant exact = widget.property(widgets::kExactTextProperty);
  if (exact.isValid()) return exact.toString().toStdString();
  if (auto* box = qobject_cast<const QPlainTextEdit*>(&widget))
    return box->toPlainText().toStdString();
  if (auto* check = qobject_cast<const QCheckBox*>(&widget)) return check->isChecked() ? "1" : "0";
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
    return button->text().toStdString();
  if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text().toStdString();
  if (auto* combo = qobject_cast<const QComboBox*>(&widget))
    return combo->currentText().toStdString();
  if (auto* tabs = qobject_cast<const QTabBar*>(&widget))
    return tabs->tabText(tabs->currentIndex()).toStdString();
  return {};
}

// A user can only point at what is on the screen: a shown control within its window's area (the
// closed information panel and the keys under the strip of mini mode lie outside it).
bool OnScreen(const QWidget& widget) {
  if (widget.isWindow()) return true;
  const QWidget& window = *widget.window();
  if (!widget.isVisibleTo(&window)) return false;
  const QRect place(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  return window.rect().intersects(place);
}

std::string WindowState(const QWidget& window) {
  if (window.isMinimized()) return "minimized";
  return window.isVisible() ? "normal" : "hidden";
}

}  // namespace

std::string WindowCommands::Query(Command command, std::string_view rest) const {
  switch (command) {
    case Command::Tray:
      return Escape(tray_.Tip());
    case Command::GetClip:
      return Escape(QApplication::clipboard()->text().toStdString());
    case Command::Focused: {
      const QWidget* focus = QApplication::focusWidget();
      if (!focus) focus = ActiveWindow();
      return focus ? focus->objectName().toStdString() : std::string();
    }
    default:
      return Get(rest);
  }
}

std::optional<std::string> WindowCommands::Act(Command command, std::string_view rest) {
  std::optional<std::string> answer = Carry(command, rest);
  Settle();
  return answer;
}

QWidget* WindowCommands::ActiveWindow() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  // Without an active window, the calculator window loaded first stands in for it.
  const std::vector<QWidget*> windows = program_.LoadedWindowWidgets();
  return windows.empty() ? nullptr : windows.front();
}

QWidget* WindowCommands::Find(std::string_view name) const {
  const QString wanted = widgets::Utf8(name);
  std::vector<QWidget*> windows = program_.LoadedWindowWidgets();
  if (QWidget* active = QApplication::activeWindow()) windows.insert(windows.begin(), active);
  for (QWidget* window : windows) {
    if (window->objectName() == wanted) return window;
    if (auto* child = window->findChild<QWidget*>(wanted)) return child;
  }
  // The information panel is built when it is first needed; asking for one of its controls is
  // such a need.
  if (auto* main = program_.main_window()) return main->PanelControl(wanted);
  return nullptr;
}

std::optional<std::string> WindowCommands::Carry(Command command, std::string_view rest) {
  if (command == Command::Key || command == Command::Hold) {
    auto [name, count_text] =
        command == Command::Hold ? SplitWord(rest) : std::pair{rest, std::string_view("1")};
    const std::optional<ScriptKey> key = ParseKey(name);
    if (!key) return "error: no key " + std::string(name);
    int count = 1;
    try {
      count = std::stoi(std::string(count_text));
    } catch (const std::exception&) {
      return "error: hold takes a key and a count";
    }
    QWidget* target = QApplication::focusWidget();
    if (!target) target = ActiveWindow();
    for (int i = 0; i < count; ++i)
      QTest::simulateEvent(target, true, key->key, key->modifiers, key->text, i > 0);
    // The press may have closed the window that had the focus.
    target = QApplication::focusWidget();
    if (!target) target = ActiveWindow();
    if (target) QTest::simulateEvent(target, false, key->key, key->modifiers, key->text, false);
    FinishAnimatedClicks();
    return std::nullopt;
  }
  if (command == Command::Tick) {
    const auto [timer, count_text] = SplitWord(rest);
    int count = 1;
    if (!count_text.empty()) {
      try {
        count = std::stoi(std::string(count_text));
      } catch (const std::exception&) {
        return "error: tick takes a timer and a count";
      }
    }
    // Only the standard calculator's window has timers; they stop with it.
    for (int i = 0; i < count && program_.main_window(); ++i)
      if (!program_.main_window()->FireTimer(widgets::Utf8(timer)))
        return "error: no timer " + std::string(timer);
    return std::nullopt;
  }
  if (command == Command::Clipboard) {
    QApplication::clipboard()->setText(QString::fromStdString(Unescape(rest)));
    return std::nullopt;
  }
  if (command == Command::Resize) return Resize(rest);
  if (command == Command::Drag) return Drag(rest);
  if (command == Command::Restore) {
    if (auto* main = program_.main_window()) main->RestoreFromMinimized();
    return std::nullopt;
  }
  const auto [name, text] = SplitWord(rest);
  QWidget* widget = Find(name);
  if (!widget) return "error: no control " + std::string(name);
  // Using a control of another window makes that window the active one first, as a real click
  // or a move of the focus there would.
  if (command != Command::Close && command != Command::Hover) Activate(*widget->window());
  if (command == Command::Close) {
    widget->window()->close();
  } else if (command == Command::Click || command == Command::Hover) {
    if (!OnScreen(*widget)) return "error: " + std::string(name) + " is hidden";
    const QPoint at = widget->isWindow() ? QPoint(1, 1) : widget->rect().center();
    if (command == Command::Hover) {
      SendMouseMove(*widget, at);
      return std::nullopt;
    }
    // A window's own background: a point no child covers.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
  } else if (command == Command::Focus) {
    widget->setFocus(Qt::OtherFocusReason);
  } else if (command == Command::Set) {
    return Set(*widget, name, QString::fromStdString(Unescape(text)));
  } else if (command == Command::Select) {
    return Select(*widget, name, text);
  }
  return std::nullopt;
}

std::optional<std::string> WindowCommands::Set(QWidget& widget, std::string_view name,
                                               const QString& text) {
  if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
    // Typed over the whole text: both the edit and the change signals fire, as for a user.
    box->selectAll();
    box->insert(text);
    if (box->text() != text) box->setText(text);
  } else if (auto* box = qobject_cast<QPlainTextEdit*>(&widget)) {
    box->setPlainText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    const int index = combo->findText(text);
    if (index < 0) return "error: no item " + text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  } else if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
    if (text != QLatin1String("0") && text != QLatin1String("1"))
      return "error: a check box is set to 1 or 0";
    if (check->isChecked() != (text == QLatin1String("1"))) check->click();
  } else if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->tabText(i) != text) continue;
      QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
      return std::nullopt;
    }
    return "error: no tab " + text.toStdString();
  } else {
    return "error: set is not available for " + std::string(name);
  }
  return std::nullopt;
}

std::optional<std::string> WindowCommands::Resize(std::string_view size) {
  const auto figures = TwoNumbers(size);
  if (!figures || figures->first <= 0 || figures->second <= 0)
    return "error: resize takes a width and a height in twips";
  const auto [width, height] = *figures;
  QWidget* window = ActiveWindow();
  // The border sets the outer size; the client area is what remains inside the frame.
  const QSize frame = window->frameGeometry().size() - window->geometry().size();
  const QSize outer = widgets::TwipsToPixels(QRect(0, 0, width, height)).size();
  window->resize((outer - frame).expandedTo(QSize(1, 1)));
  return std::nullopt;
}

std::optional<std::string> WindowCommands::Drag(std::string_view place) {
  const auto figures = TwoNumbers(place);
  if (!figures) return "error: drag takes a left and a top in twips";
  auto* main = program_.main_window();
  if (!main || !main->isVisible()) return "error: the main window is not shown";
  // The button goes down on the background, where no control lies, and the mouse travels the
  // distance in twips; half-way and at the end it reports where it is, then the button is
  // released there. Qt rounds an event's screen position to whole pixels but keeps the fraction
  // of its position within the window, which therefore carries the exact figure.
  const QPointF press = main->mapToGlobal(QPointF(1, 1));
  const QRect start = widgets::TwipsGeometry(*main);
  const QPointF distance(double(figures->first - start.x()) / widgets::kTwipsPerPixel,
                         double(figures->second - start.y()) / widgets::kTwipsPerPixel);
  const auto send = [main](QEvent::Type type, const QPointF& screen, Qt::MouseButton button,
                           Qt::MouseButtons held) {
    const QPointF local = screen - QPointF(main->mapToGlobal(QPoint(0, 0)));
    QMouseEvent event(type, local, screen, button, held, Qt::NoModifier);
    QApplication::sendEvent(main, &event);
  };
  send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, press + distance / 2, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseMove, press + distance, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, press + distance, Qt::LeftButton, Qt::NoButton);
  return std::nullopt;
}

std::optional<std::string> WindowCommands::Select(QWidget& widget, std::string_view name,
                                                  std::string_view range) {
  auto* box = qobject_cast<QLineEdit*>(&widget);
  if (!box) return "error: select is not available for " + std::string(name);
  const auto figures = TwoNumbers(range);
  if (!figures) return "error: select takes a control, a start and a length";
  const auto [start, length] = *figures;
  const int size = static_cast<int>(box->text().size());
  if (start < 0 || length < 0 || start > size || length > size - start)
    return "error: the text of " + std::string(name) + " has " + std::to_string(size) +
           " characters";
  box->setSelection(start, length);
  return std::nullopt;
}

std::string WindowCommands::Get(std::string_view what) const {
  const std::size_t dot = what.find('.');
  const std::string_view name = what.substr(0, dot);
  const std::string_view suffix = dot == std::string_view::npos ? "" : what.substr(dot + 1);
  const QWidget* widget = Find(name);
  if (!widget) {
    // Timers and other controls the logic keeps without a widget, while their window is loaded:
    // after it is gone, its controls are no more to be read than the widgets.
    if (program_.main_window())
      if (auto answer = standard::ReadControl(program_.standard().controls(), what))
        return Escape(*answer);
    return "error: no control " + std::string(name);
  }
  if (suffix.empty()) return Escape(Text(*widget));
  if (suffix == "visible")
    return YesNo(widget->isWindow() ? widget->isVisible() : widget->isVisibleTo(widget->window()));
  if (suffix == "enabled") return YesNo(widget->isEnabled());
  if (suffix == "color") return widgets::ShownTextColour(*widget).toStdString();
  if (suffix == "back") return widgets::ShownBackColour(*widget).toStdString();
  if (suffix == "tooltip") return Escape(widget->toolTip().toStdString());
  if (suffix == "state") return WindowState(*widget);
  if (suffix == "font") return widgets::ShownFont(*widget).toStdString();
  if (suffix == "geometry") {
    const QRect r = widgets::TwipsGeometry(*widget);
    return std::to_string(r.x()) + ' ' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) +
           ' ' + std::to_string(r.height());
  }
  return "error: no suffix " + std::string(suffix);
}

}  // namespace korvex::driver
