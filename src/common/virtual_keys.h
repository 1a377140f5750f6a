#pragma once

namespace korvex::keys {

// The key tables are written in the numbers the calculators' keys have always had (letters and
// digits as their capital ASCII codes, the function keys from 112); the window turns each Qt key
// into one of these before the tables see it.

/// Backspace.
inline constexpr int kBackspace = 8;
/// Tab.
inline constexpr int kTab = 9;
/// Enter, on the main block and on the keypad.
inline constexpr int kEnter = 13;
/// Shift.
inline constexpr int kShift = 16;
/// Ctrl.
inline constexpr int kControl = 17;
/// Alt.
inline constexpr int kAlt = 18;
/// Esc.
inline constexpr int kEscape = 27;
/// The space bar.
inline constexpr int kSpace = 32;
/// Delete.
inline constexpr int kDelete = 46;
/// F1; F2 to F24 follow it one by one.
inline constexpr int kF1 = 112;
/// F2.
inline constexpr int kF2 = 113;
/// F3.
inline constexpr int kF3 = 114;
/// F4.
inline constexpr int kF4 = 115;
/// F7.
inline constexpr int kF7 = 118;

}  // namespace korvex::keys
