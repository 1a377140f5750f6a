#pragma once

#include <QBuffer>
#include <QByteArray>
#include <memory>
#include <string>
#include <unordered_map>

#include "common/clip_player.h"

class QAudioSink;

namespace korvex {

/// Plays the voice clips compiled into the program on the default audio output.
class QtClipPlayer : public ClipPlayer {
 public:
  /// Touches no audio device yet: the output is looked for once, at the first clip played.
  QtClipPlayer();
  ~QtClipPlayer() override;
  QtClipPlayer(const QtClipPlayer&) = delete;
  QtClipPlayer& operator=(const QtClipPlayer&) = delete;

  void Play(const std::string& name) override;

  /// Looks for the audio output if that has not happened yet; true when clips can be heard.
  bool IsAudioAvailable();

  /// The samples of the clip `name` (any case); nullptr when there is no such playable clip.
  const QByteArray* ClipSamples(const std::string& name);

 private:
  void OpenOutput();

  // Samples by lower-case name, loaded on first use and kept for the player's life, so the bytes
  // of a clip outlive every playing of it.
  std::unordered_map<std::string, QByteArray> samples_;
  QBuffer buffer_;
  std::unique_ptr<QAudioSink> sink_;
  bool looked_for_output_ = false;
  bool warned_ = false;
};

}  // namespace korvex
