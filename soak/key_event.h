#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "standard/key_map.h"

namespace korvex::soak {

/// The random source of a soak; one per sequence, seeded by the sequence's own seed.
using Rng = std::mt19937_64;

/// What can happen to the standard calculator between two looks at its state.
enum class EventKind : std::uint8_t {
  Click,          ///< `code`: a control, by ControlId
  Type,           ///< `code`: the character a key press produces
  Release,        ///< `code`: a key code, released with `modifiers`
  Escape,         ///< Esc, the window's cancel button
  ChooseCut,      ///< `code`: an item index of `Combo_Cut`, bad ones too
  ChooseDot,      ///< `code`: an item index of `Combo_Dot`, bad ones too
  Clipboard,      ///< another program puts `text` on the clipboard
  ClipboardHeld,  ///< `code` 1: another program holds the clipboard, so it cannot be used
  PlayerBroken,   ///< `code` 1: the sound device is gone, so no clip can play
  TickCapture,    ///< a tick of `Timer1`
  TickReadOut,    ///< a tick of `Timer_EntryS`
  Frame,          ///< `code` 0 docked, 1 panel open, 2 mini mode, set to `modifiers`
  Reload,         ///< the window unloads (a switch to another calculator) and loads again
};

/// One event of a soak sequence.
struct KeyEvent {
  EventKind kind = EventKind::Click;
  int code = 0;
  int modifiers = 0;
  std::string text;
};

/// A text another program may leave on the clipboard or a user may paste into a box: numbers,
/// near-numbers, long digit runs, control characters and bytes that are no UTF-8.
std::string HostileText(Rng& rng);

/// A click on `control`.
KeyEvent ClickOn(standard::ControlId control);

/// A random event over every control, key and switch of the standard calculator, weighted so that
/// calculations grow long enough to reach the type's limits.
KeyEvent RandomKeyEvent(Rng& rng);

/// The event as one line for a replay, texts escaped and long ones shortened.
std::string Describe(const KeyEvent& event);

}  // namespace korvex::soak
