/*
 * Draws random input for the soaks and describes it. HostileText draws clipboard-like texts from a
 * table, from runs of digits and from raw bytes; the driver script also uses it for echo,
 * clipboard and text-box arguments. RandomKeyEvent draws one KeyEvent by a roll over a thousand
 * weighted slices, and Describe turns an event into a readable line for reports and replays. Every
 * draw comes from the Rng the caller passes, so a seed fixes the whole series.
 */
#include "soak/key_event.h"

#include <array>
#include <climits>
#include <string_view>

namespace korvex::soak {
namespace {

using standard::ControlId;

// Both bounds are inclusive.
int Pick(Rng& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

template <typename Items>
const auto& PickFrom(Rng& rng, const Items& items) {
  // Every item is equally likely. The container must hold at least one item, or the upper bound
  // falls below the lower one.
  return items[static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(std::size(items)) - 1))];
}

// Texts another program may leave on the clipboard: numbers the capture takes, texts it must
// refuse, and bytes no text editor would write.
constexpr std::string_view kClipboardTexts[] = {
    "3.14",
    "0.0",
    "5.",
    ".5",
    "007",
    "00.5",
    "42",
    "99999999999999999999",
    "12345678901234abc",
    "0.000000000000001",
    "79228162514264337593543950335",
    "1,234",
    "-5",
    "1e5",
    "12 34",
    "0",
    "000",
    ".",
    "..",
    "",
    "2012/09/28",
    "\xef\xbc\x91\xef\xbc\x92",  // full-width "１２"
    "1.2.3",
    "1234567890123\xef\xbc\x94",
    "12\r\n",
    "\r\n",
    "\t7",
    "\x01\x02\x03\x1b[2J",
    "\x7f",
    "\xff\xfe"
    "12",
    "12\xc3",
    "\xe4\xb8",
    "\xc0\xb0\xc0\xb0",  // an overlong "00"
    "\xed\xa0\x80"
    "5",                                                                         // a lone surrogate
    "\xf4\x90\x80\x80",                                                          // beyond U+10FFFF
    "\xe2\x97\x8f ",                                                             // "● "
    "0\xe4\xb8\x8d\xe8\x83\xbd",                                                 // "0不能"
    "\xe6\x95\xb0\xe5\x80\xbc\xe8\xb6\x85\xe5\x87\xba\xe8\x8c\x83\xe5\x9b\xb4",  // "数值超出范围"
    "-1E-05",
    "1E+15",
};

// Each byte is drawn from 0 to 255, NUL included; a length of 0 gives an empty text.
std::string RandomBytes(Rng& rng, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(Pick(rng, 0, 255)));
  return text;
}

}  // namespace

std::string HostileText(Rng& rng) {
  // Cases 0, 1 and 2 each come one time in ten, and a table text seven times in ten.
  switch (Pick(rng, 0, 9)) {
    case 0:
      return RandomBytes(rng, Pick(rng, 0, 40));
    case 1: {
      // A long run of digits, now and then with one stray byte far inside it.
      std::string digits(static_cast<std::size_t>(Pick(rng, 15, 65536)), '9');
      // Half the time the middle byte is replaced: for 15 nines that is index 7.
      if (Pick(rng, 0, 1) == 0) digits[digits.size() / 2] = static_cast<char>(Pick(rng, 0, 255));
      return digits;
    }
    case 2: {
      // Digits and points only, so many of them are taken.
      std::string text;
      // The index runs from 0 to 10 over eleven characters, so each character is a point one time
      // in eleven.
      for (int i = Pick(rng, 1, 20); i > 0; --i) text.push_back("0123456789."[Pick(rng, 0, 10)]);
      return text;
    }
    default:
      return std::string(PickFrom(rng, kClipboardTexts));
  }
}

namespace {

// Controls a day at the desk uses most: digits, the point, operators and equals.
constexpr ControlId kBusyControls[] = {
    ControlId::Digit0,       ControlId::Digit1, ControlId::Digit2, ControlId::Digit3,
    ControlId::Digit5,       ControlId::Digit7, ControlId::Digit9, ControlId::DoubleZero,
    ControlId::DecimalPoint, ControlId::Plus,   ControlId::Minus,  ControlId::Times,
    ControlId::DividedBy,    ControlId::Equals, ControlId::Equals, ControlId::ChangeSign,
    ControlId::Backspace,    ControlId::Digit0,
};

// Key codes of the release table and some that have no row.
constexpr int kReleaseCodes[] = {'B', 'F', 'G', 46,  'A', 'J', 'R', 'C', 'H', 'D', 115,
                                 112, 113, 114, 118, 'C', 'A', 'J', 'R', 27,  13,  0};

// Characters beyond the table's: controls, non-ASCII and out of any range.
constexpr int kOddCharacters[] = {0, 27, 127, 128, 255, 0x25CF, 0x4E00, 0x10FFFF, -1, INT_MIN};

}  // namespace

// Only the code is set; the kind and the other fields keep KeyEvent's defaults.
KeyEvent ClickOn(ControlId control) {
  KeyEvent event;
  event.code = static_cast<int>(control);
  return event;
}

KeyEvent RandomKeyEvent(Rng& rng) {
  KeyEvent event;
  // The shares per thousand: 300 busy clicks, 120 clicks on any control, 180 typed characters, 100
  // releases, 10 escapes, 30 and 30 choices, 50 clipboard texts, 6 and 6 clipboard and
  // sound-device changes, 68 and 60 timer ticks, 15 frame flags, 10 reloads and 15 switch clicks.
  const int roll = Pick(rng, 0, 999);
  if (roll < 300) {
    event.kind = EventKind::Click;
    event.code = static_cast<int>(PickFrom(rng, kBusyControls));
  } else if (roll < 420) {
    event.kind = EventKind::Click;
    // Any control id from 0 to kControlCount - 1, not just the busy ones.
    event.code = Pick(rng, 0, static_cast<int>(standard::kControlCount) - 1);
  } else if (roll < 600) {
    event.kind = EventKind::Type;
    // One time in ten an odd character and one time in ten any ASCII code; otherwise a table
    // character, cast through unsigned char so that bytes above 127 stay positive.
    const int odd = Pick(rng, 0, 9);
    if (odd == 0)
      event.code = PickFrom(rng, kOddCharacters);
    else if (odd == 1)
      event.code = Pick(rng, 0, 127);
    else
      event.code = static_cast<unsigned char>(PickFrom(rng, standard::kCharacterTable).character);
  } else if (roll < 700) {
    event.kind = EventKind::Release;
    // The code comes from -1 to 300 one time in five, otherwise from the table. The modifiers run
    // from -8 to 255 one time in ten, otherwise from 0 to 7.
    event.code = Pick(rng, 0, 4) == 0 ? Pick(rng, -1, 300) : PickFrom(rng, kReleaseCodes);
    event.modifiers = Pick(rng, 0, 9) == 0 ? Pick(rng, -8, 255) : Pick(rng, 0, 7);
  } else if (roll < 710) {
    event.kind = EventKind::Escape;
  } else if (roll < 740) {
    event.kind = EventKind::ChooseCut;
    // The range includes negative indices as well as valid ones.
    event.code = Pick(rng, -2, 4);
  } else if (roll < 770) {
    event.kind = EventKind::ChooseDot;
    event.code = Pick(rng, -2, 6);
  } else if (roll < 820) {
    event.kind = EventKind::Clipboard;
    event.text = HostileText(rng);
  } else if (roll < 826) {
    event.kind = EventKind::ClipboardHeld;
    event.code = Pick(rng, 0, 1);
  } else if (roll < 832) {
    event.kind = EventKind::PlayerBroken;
    event.code = Pick(rng, 0, 1);
  } else if (roll < 900) {
    event.kind = EventKind::TickCapture;
  } else if (roll < 960) {
    event.kind = EventKind::TickReadOut;
  } else if (roll < 975) {
    event.kind = EventKind::Frame;
    // Describe uses this code to index its three frame flags, so it must stay within 0 to 2.
    event.code = Pick(rng, 0, 2);
    event.modifiers = Pick(rng, 0, 1);
  } else if (roll < 985) {
    event.kind = EventKind::Reload;
  } else {
    // The capture switch and the separators, so both display forms and the capture get their
    // share.
    event.kind = EventKind::Click;
    event.code = static_cast<int>(Pick(rng, 0, 1) == 0 ? ControlId::CaptureSwitch
                                                       : ControlId::SeparatorsSwitch);
  }
  return event;
}

std::string Describe(const KeyEvent& event) {
  // Printable ASCII other than the backslash is kept and every other byte becomes \xHH, so
  // "12\r\n" reads "12\x0d\x0a". The output stops after 60 bytes and gives the full byte count.
  const auto escaped = [](const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i == 60) {
        out += "... (" + std::to_string(text.size()) + " bytes)";
        break;
      }
      const auto c = static_cast<unsigned char>(text[i]);
      if (c >= 0x20 && c < 0x7f && c != '\\') {
        out.push_back(static_cast<char>(c));
      } else {
        out += "\\x";
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
      }
    }
    return out;
  };
  switch (event.kind) {
    case EventKind::Click: {
      const auto control = static_cast<ControlId>(event.code);
      const std::string_view name = standard::ControlName(control);
      // A control that ControlName gives no name for is shown as CopyKey.
      return "click " + (name.empty() ? std::string("CopyKey") : std::string(name));
    }
    case EventKind::Type:
      // The character is quoted only from 33 to 126, so a space or a control code shows just its
      // number.
      return "type " + std::to_string(event.code) +
             (event.code > 32 && event.code < 127
                  ? " '" + std::string(1, static_cast<char>(event.code)) + "'"
                  : std::string());
    case EventKind::Release:
      return "release " + std::to_string(event.code) + " modifiers " +
             std::to_string(event.modifiers);
    case EventKind::Escape:
      return "escape";
    case EventKind::ChooseCut:
      return "choose Combo_Cut " + std::to_string(event.code);
    case EventKind::ChooseDot:
      return "choose Combo_Dot " + std::to_string(event.code);
    case EventKind::Clipboard:
      return "clipboard \"" + escaped(event.text) + "\"";
    case EventKind::ClipboardHeld:
      return event.code != 0 ? "clipboard held elsewhere" : "clipboard free";
    case EventKind::PlayerBroken:
      return event.code != 0 ? "sound device gone" : "sound device back";
    case EventKind::TickCapture:
      return "tick Timer1";
    case EventKind::TickReadOut:
      return "tick Timer_EntryS";
    case EventKind::Frame: {
      static constexpr std::array<std::string_view, 3> kFlags{"Docked", "PanelOpen", "MiniMode"};
      return "frame " + std::string(kFlags[static_cast<std::size_t>(event.code)]) + " " +
             (event.modifiers != 0 ? "True" : "False");
    }
    case EventKind::Reload:
      return "unload and load";
  }
  // Reached only for a kind value outside the listed ones.
  return "?";
}

}  // namespace korvex::soak
