/*
 * Reads calculator state as text by the names the window uses, for a caller that asks about
 * variables or controls. ReadVariable looks a name up in a fixed table of 28 rows. Each row reads
 * from the state, the controls or the program values, and a name not in the table gives nullopt.
 * ReadControl splits a query at its first dot into control and property. It answers a bare control
 * with its text, picture index or shown list item, and a few control and property pairs with a
 * colour or yes/no. Neither function changes anything or keeps any state.
 */
#include "standard/state_query.h"

#include <array>
#include <variant>

#include "common/number_text.h"

namespace korvex::standard {
namespace {

// Plain bool rows read as "True" or "False".
std::string BoolText(bool flag) { return flag ? "True" : "False"; }

// An OptionalBool with no value reads as "" rather than "False", so an unset flag can be told
// apart from a false one.
std::string FlagText(const OptionalBool& flag) { return flag ? BoolText(*flag) : std::string(); }

// A double (the square root) is written as the number text of doubles; the other values by
// their own text.
std::string VariableText(const Value& value) {
  if (const auto* root = std::get_if<double>(&value)) return FormatNumberText(*root);
  return ValueText(value);
}

// Control properties use yes/no, which is distinct from the True/False of variables.
std::string YesNo(bool flag) { return flag ? "yes" : "no"; }

// Channels are joined by commas with no spaces; for example, red 255, green 0 and blue 128 give
// "255,0,128".
std::string ColorText(const Rgb& color) {
  return std::to_string(color.red) + "," + std::to_string(color.green) + "," +
         std::to_string(color.blue);
}

template <std::size_t N>
std::string ShownItem(const std::array<std::string_view, N>& items, const ComboBox& box) {
  // An index below zero, such as -1 for a box with nothing chosen, or one at or past N gives ""
  // rather than reading outside the item list.
  if (box.index < 0 || static_cast<std::size_t>(box.index) >= N) return {};
  return std::string(items[static_cast<std::size_t>(box.index)]);
}

// One named row of the variable table. Because read is a plain function pointer, the captureless
// lambdas convert to it and the table can be constexpr.
struct VariableRow {
  std::string_view name;
  std::string (*read)(const CalcState&, const Controls&, const ProgramValues&);
};

// The array holds exactly the 28 rows listed. State fields come first, then MemoryText from the
// controls, then the program values.
constexpr std::array<VariableRow, 28> kVariables{{
    {"ClipBuffer",
     [](const CalcState& s, const Controls&, const ProgramValues&) {
       // ClipBuffer is copied element by element into a string.
       return std::string(s.ClipBuffer.begin(), s.ClipBuffer.end());
     }},
    {"SpeakText", [](const CalcState& s, const Controls&,
                     const ProgramValues&) { return VariableText(s.SpeakText); }},
    {"SpeakChar",
     [](const CalcState& s, const Controls&, const ProgramValues&) { return s.SpeakChar; }},
    {"SpeakPos", [](const CalcState& s, const Controls&,
                    const ProgramValues&) { return std::to_string(s.SpeakPos); }},
    {"PendingSign", [](const CalcState& s, const Controls&,
                       const ProgramValues&) { return VariableText(s.PendingSign); }},
    {"Accumulator", [](const CalcState& s, const Controls&,
                       const ProgramValues&) { return VariableText(s.Accumulator); }},
    {"Operand", [](const CalcState& s, const Controls&,
                   const ProgramValues&) { return VariableText(s.Operand); }},
    {"LastOperand", [](const CalcState& s, const Controls&,
                       const ProgramValues&) { return VariableText(s.LastOperand); }},
    {"CaptureText", [](const CalcState& s, const Controls&,
                       const ProgramValues&) { return VariableText(s.CaptureText); }},
    {"GrandTotal", [](const CalcState& s, const Controls&,
                      const ProgramValues&) { return VariableText(s.GrandTotal); }},
    {"Entering", [](const CalcState& s, const Controls&,
                    const ProgramValues&) { return BoolText(s.Entering); }},
    {"AfterEquals", [](const CalcState& s, const Controls&,
                       const ProgramValues&) { return BoolText(s.AfterEquals); }},
    {"Docked",
     [](const CalcState& s, const Controls&, const ProgramValues&) { return FlagText(s.Docked); }},
    {"SoundOn",
     [](const CalcState& s, const Controls&, const ProgramValues&) { return FlagText(s.SoundOn); }},
    {"SqrtResult", [](const CalcState& s, const Controls&,
                      const ProgramValues&) { return FlagText(s.SqrtResult); }},
    {"PartialClear", [](const CalcState& s, const Controls&,
                        const ProgramValues&) { return FlagText(s.PartialClear); }},
    {"SingleZero", [](const CalcState& s, const Controls&,
                      const ProgramValues&) { return FlagText(s.SingleZero); }},
    {"TwoRowsOn", [](const CalcState& s, const Controls&,
                     const ProgramValues&) { return BoolText(s.TwoRowsOn); }},
    {"PanelOpen", [](const CalcState& s, const Controls&,
                     const ProgramValues&) { return FlagText(s.PanelOpen); }},
    {"MiniMode", [](const CalcState& s, const Controls&,
                    const ProgramValues&) { return FlagText(s.MiniMode); }},
    {"ThousandSignOn", [](const CalcState& s, const Controls&,
                          const ProgramValues&) { return BoolText(s.ThousandSignOn); }},
    {"MemoryText",
     [](const CalcState&, const Controls& c, const ProgramValues&) { return c.memory.text; }},
    {"CommandOptions",
     [](const CalcState&, const Controls&, const ProgramValues& m) { return m.CommandOptions; }},
    {"StartMode", [](const CalcState&, const Controls&,
                     const ProgramValues& m) { return std::to_string(m.StartMode); }},
    {"StartDecimals", [](const CalcState&, const Controls&,
                         const ProgramValues& m) { return std::to_string(m.StartDecimals); }},
    {"HistoryLine",
     [](const CalcState&, const Controls&, const ProgramValues& m) { return m.HistoryLine; }},
    {"MaxDisplayLen", [](const CalcState&, const Controls&,
                         const ProgramValues& m) { return std::to_string(m.MaxDisplayLen); }},
    {"KeepHistoryWindow", [](const CalcState&, const Controls&,
                             const ProgramValues& m) { return BoolText(m.KeepHistoryWindow); }},
}};

}  // namespace

std::optional<std::string> ReadVariable(const CalcState& state, const Controls& controls,
                                        const ProgramValues& values, std::string_view name) {
  // The search is linear and compares names exactly, so it is case-sensitive, and the first row
  // with a matching name wins.
  for (const VariableRow& row : kVariables)
    if (row.name == name) return row.read(state, controls, values);
  // An unknown name, including an empty one, gives nullopt. This keeps it distinct from a known
  // value that reads as "".
  return std::nullopt;
}

std::optional<std::string> ReadControl(const Controls& c, std::string_view query) {
  // Only the first dot splits the query. For example, "T_Show.color.x" gives control "T_Show" and
  // property "color.x", which matches nothing.
  const std::size_t dot = query.find('.');
  const std::string_view control = query.substr(0, dot);
  // Without a dot, the whole query is the control. A trailing dot, as in "T_Show.", also leaves
  // the property empty, so that query reads as the bare control's text.
  const std::string_view property =
      dot == std::string_view::npos ? std::string_view() : query.substr(dot + 1);

  if (property.empty()) {
    if (control == "T_Show") return c.display.text;
    if (control == "T_Sign") return c.sign.text;
    if (control == "T_Memory") return c.memory.text;
    // The history window's text box exists only once the window has been loaded.
    if (control == "T_Hist")
      return c.history_window.loaded ? std::optional(c.history_window.box.text) : std::nullopt;
    // Image switches answer with their picture index as a decimal number.
    if (control == "Img_Sound") return std::to_string(c.voice_switch.picture);
    if (control == "Img_Copy") return std::to_string(c.auto_copy_switch.picture);
    if (control == "Img_Paste") return std::to_string(c.capture_switch.picture);
    if (control == "Img_ThousandSign") return std::to_string(c.separators_switch.picture);
    if (control == "Img_TwoRows") return std::to_string(c.two_rows_switch.picture);
    // A list answers with the text of its chosen item from kCutItems or kDotItems, or with "" when
    // the index lies outside them.
    if (control == "Combo_Cut") return ShownItem(kCutItems, c.decimal_processing);
    if (control == "Combo_Dot") return ShownItem(kDotItems, c.decimal_places);
    return std::nullopt;
  }
  // Only the pairs below are answered; any other property gives nullopt, even for a control that
  // has a bare answer.
  if (control == "T_Show" && property == "color") return ColorText(c.display.color);
  if (control == "T_Sign" && property == "visible") return YesNo(c.sign.visible);
  // The enabled property is answered for both lists and both timers.
  if (property == "enabled") {
    if (control == "Combo_Cut") return YesNo(c.decimal_processing.enabled);
    if (control == "Combo_Dot") return YesNo(c.decimal_places.enabled);
    if (control == "Timer1") return YesNo(c.capture_timer.enabled);
    if (control == "Timer_EntryS") return YesNo(c.read_out_timer.enabled);
  }
  return std::nullopt;
}

}  // namespace korvex::standard
