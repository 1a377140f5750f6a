#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/virtual_keys.h"

namespace korvex::standard {

/// The controls a click or a key of the standard calculator reaches. The last five belong to the
/// window (history window, information panel, the other calculators, exit); `CopyKey` is the copy
/// key's own action, no control.
enum class ControlId : std::uint8_t {
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  DoubleZero,
  DecimalPoint,
  Backspace,
  ClearEntry,
  ClearAll,
  ChangeSign,
  Plus,
  Minus,
  Times,
  DividedBy,
  Equals,
  Percent,
  SquareRoot,
  MemoryAdd,
  MemorySubtract,
  MemoryRecall,
  MemoryClear,
  GrandTotal,
  TwoRowsSwitch,
  SeparatorsSwitch,
  VoiceSwitch,
  AutoCopySwitch,
  CaptureSwitch,
  HistoryButton,
  InformationPanel,
  ExpressionCalculator,
  MortgageCalculator,
  Exit,
  CopyKey,
};

/// The number of entries of ControlId.
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::CopyKey) + 1;

/// The control's name as the window names its widget; "" for `CopyKey`.
std::string_view ControlName(ControlId control);
/// The control of that name, if the logic knows it.
std::optional<ControlId> FindControl(std::string_view name);
/// True for the controls whose click the window performs (history window, panel, switches to the
/// other calculators, exit).
bool IsWindowControl(ControlId control);

/// Modifier state of a key release: the sum of these for the keys held.
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;

/// Which modifier state a release row accepts.
enum class ModifierRule : std::uint8_t { Any, CtrlAlone, AltAlone };

/// A row of the character table: the character a key press produces and the control it clicks.
struct CharacterRow {
  char character;
  ControlId target;
};

/// A row of the release table: key code, modifier rule and the control it clicks.
struct ReleaseRow {
  int key_code;
  ModifierRule rule;
  ControlId target;
};

/// Every character that has a row; any other character does nothing.
inline constexpr std::array<CharacterRow, 32> kCharacterTable{{
    {'\b', ControlId::Backspace},
    {'\r', ControlId::Equals},
    {'*', ControlId::Times},
    {'+', ControlId::Plus},
    {'-', ControlId::Minus},
    {'.', ControlId::DecimalPoint},
    {'/', ControlId::DividedBy},
    {'0', ControlId::Digit0},
    {'1', ControlId::Digit1},
    {'2', ControlId::Digit2},
    {'3', ControlId::Digit3},
    {'4', ControlId::Digit4},
    {'5', ControlId::Digit5},
    {'6', ControlId::Digit6},
    {'7', ControlId::Digit7},
    {'8', ControlId::Digit8},
    {'9', ControlId::Digit9},
    {'=', ControlId::Equals},
    // The numeric keypad that laptops lay over their letter keys: m j k l u i o give 0 to 6.
    {'m', ControlId::Digit0},
    {'M', ControlId::Digit0},
    {'j', ControlId::Digit1},
    {'J', ControlId::Digit1},
    {'k', ControlId::Digit2},
    {'K', ControlId::Digit2},
    {'l', ControlId::Digit3},
    {'L', ControlId::Digit3},
    {'u', ControlId::Digit4},
    {'U', ControlId::Digit4},
    {'i', ControlId::Digit5},
    {'I', ControlId::Digit5},
    {'o', ControlId::Digit6},
    {'O', ControlId::Digit6},
}};

/// The release table, tested top to bottom; every matching row acts.
inline constexpr std::array<ReleaseRow, 16> kReleaseTable{{
    {'B', ModifierRule::Any, ControlId::Percent},
    {'F', ModifierRule::Any, ControlId::SquareRoot},
    {'G', ModifierRule::Any, ControlId::GrandTotal},
    {keys::kDelete, ModifierRule::Any, ControlId::ClearEntry},
    {'A', ModifierRule::CtrlAlone, ControlId::MemoryAdd},
    {'J', ModifierRule::CtrlAlone, ControlId::MemorySubtract},
    {'R', ModifierRule::CtrlAlone, ControlId::MemoryRecall},
    {'C', ModifierRule::CtrlAlone, ControlId::MemoryClear},
    {'H', ModifierRule::Any, ControlId::HistoryButton},
    {'D', ModifierRule::Any, ControlId::TwoRowsSwitch},
    {keys::kF4, ModifierRule::AltAlone, ControlId::Exit},
    {keys::kF1, ModifierRule::Any, ControlId::InformationPanel},
    {keys::kF2, ModifierRule::Any, ControlId::ExpressionCalculator},
    {keys::kF3, ModifierRule::Any, ControlId::VoiceSwitch},
    {keys::kF7, ModifierRule::Any, ControlId::MortgageCalculator},
    {'C', ModifierRule::Any, ControlId::CopyKey},
}};

/// Esc clicks the window's cancel button, the full clear.
inline constexpr ControlId kCancelButton = ControlId::ClearAll;

/// The control a typed character clicks, if its row exists.
std::optional<ControlId> ControlForCharacter(int character);

/// The controls a key release clicks, in the table's order.
struct ReleaseTargets {
  std::array<ControlId, 2> controls{};
  std::size_t count = 0;
};
/// The rows of the release table that match `key_code` with modifier state `modifiers`.
ReleaseTargets ControlsForRelease(int key_code, int modifiers);

}  // namespace korvex::standard
