#pragma once

#include <QByteArray>

namespace korvex {

/// A sound output that plays one voice clip at a time (16-bit mono samples at 11025 Hz).
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Plays `samples`, cutting the clip still playing; the bytes must outlive the playing.
  virtual void Play(const QByteArray& samples) = 0;
};

/// The name of the function the sound output library exports: it opens the default output and
/// returns it, or nullptr where there is none or it cannot play the clips' format.
inline constexpr char kOpenAudioOutputSymbol[] = "korvex_open_audio_output";

/// The type of that function.
using OpenAudioOutputFunction = AudioOutput* (*)();

}  // namespace korvex
