#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/audio_output.h"
#include "common/clip_player.h"

namespace korvex {

/// The places of the sound output library: beside the program (its build folder), then in the
/// program's own library folder of an installation.
QStringList AudioOutputLibraries();

/// Plays the voice clips compiled into the program on the default audio output.
class QtClipPlayer : public ClipPlayer {
 public:
  /// Touches no audio device and loads no sound library yet: the first of `libraries` that
  /// loads gives the output, once, at the first clip played. Without one the clips are silent.
  explicit QtClipPlayer(QStringList libraries = AudioOutputLibraries());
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
  QStringList libraries_;
  std::unique_ptr<AudioOutput> output_;
  bool looked_for_output_ = false;
  bool warned_ = false;
};

}  // namespace korvex
