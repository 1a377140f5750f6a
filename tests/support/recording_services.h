#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/clip_player.h"
#include "common/clipboard.h"
#include "common/clock.h"
#include "common/desktop_links.h"
#include "common/message_box.h"
#include "common/screen.h"
#include "standard/calculator_services.h"

namespace korvex::recording {

/// Records every box and answers it with OK at once.
class RecordingMessageBox : public MessageBox {
 public:
  struct Shown {
    MessageIcon icon;
    std::string title;
    std::string text;
  };
  void Show(MessageIcon icon, const std::string& title, const std::string& text) override;
  /// The oldest box not yet taken as "ICON\tTITLE\tTEXT", "" when none is left.
  std::string TakeOldest();

  std::deque<Shown> shown;
};

/// Records the clips the program asks for; nothing is heard. `broken` makes it throw like a
/// player without a device.
class RecordingClipPlayer : public ClipPlayer {
 public:
  void Play(const std::string& name) override;
  /// The clips since the last call, space-separated.
  std::string TakeAll();

  std::vector<std::string> played;
  bool broken = false;
};

/// A clipboard in memory that keeps every text put on it. `broken` makes every call throw like a
/// clipboard held by another program.
class RecordingClipboard : public Clipboard {
 public:
  std::string Text() const override;
  void SetText(const std::string& text) override;

  std::string text;
  std::vector<std::string> puts;
  bool broken = false;
};

/// Records the links the program asks the desktop to open.
class RecordingLinks : public DesktopLinks {
 public:
  void Open(const std::string& url) override { urls.push_back(url); }
  /// The oldest link not yet taken, "" when none is left.
  std::string TakeOldest();

  std::deque<std::string> urls;
};

/// Counts the calculator's requests to take the focus.
class RecordingFocus : public standard::WindowFocus {
 public:
  void FocusWindow() override { ++count; }
  int count = 0;
};

/// The system clock, or the month set last.
class ScriptClock : public Clock {
 public:
  YearMonth Today() const override;
  void Set(YearMonth today) {
    today_ = today;
    fixed_ = true;
  }

 private:
  YearMonth today_;
  bool fixed_ = false;
};

/// A screen of the size set last, 19200 × 10800 twips at first, on a window system that places
/// windows as `placement` says.
class ScriptScreen : public Screen {
 public:
  int WidthTwips() const override { return width_; }
  int HeightTwips() const override { return height_; }
  WindowPlacement Placement() const override { return placement; }
  void Set(int width, int height) {
    width_ = width;
    height_ = height;
  }

  WindowPlacement placement = WindowPlacement::Free;

 private:
  int width_ = 19200;
  int height_ = 10800;
};

}  // namespace korvex::recording
