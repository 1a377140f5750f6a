/*
 * Test doubles for the program's services. Each records what the program asks for: message boxes
 * and links are queued and taken oldest first, and clips are collected and taken all at once. The
 * player and the clipboard can be set broken so that their calls throw. The clock gives the system
 * month unless a month has been set.
 */
#include "recording_services.h"

#include <ctime>
#include <stdexcept>

namespace korvex::recording {

void RecordingMessageBox::Show(MessageIcon icon, const std::string& title,
                               const std::string& text) {
  shown.push_back({icon, title, text});
}

std::string RecordingMessageBox::TakeOldest() {
  if (shown.empty()) return {};
  // The front is moved out before pop_front destroys it.
  const Shown box = std::move(shown.front());
  shown.pop_front();
  // Any icon other than Critical reads as "warning".
  return std::string(box.icon == MessageIcon::Critical ? "critical" : "warning") + "\t" +
         box.title + "\t" + box.text;
}

void RecordingClipPlayer::Play(const std::string& name) {
  // It throws before recording, so a broken player records no clips.
  if (broken) throw std::runtime_error("no audio device");
  played.push_back(name);
}

std::string RecordingClipPlayer::TakeAll() {
  std::string out;
  for (const std::string& name : played) {
    if (!out.empty()) out += ' ';
    out += name;
  }
  // Clearing means the next call returns only clips played since this one.
  played.clear();
  return out;
}

std::string RecordingClipboard::Text() const {
  if (broken) throw std::runtime_error("clipboard held by another program");
  return text;
}

void RecordingClipboard::SetText(const std::string& new_text) {
  if (broken) throw std::runtime_error("clipboard held by another program");
  text = new_text;
  // `text` holds only the latest put, while `puts` keeps all of them in order.
  puts.push_back(new_text);
}

std::string RecordingLinks::TakeOldest() {
  if (urls.empty()) return {};
  std::string url = std::move(urls.front());
  urls.pop_front();
  return url;
}

YearMonth ScriptClock::Today() const {
  if (fixed_) return today_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1};
}

}  // namespace korvex::recording
