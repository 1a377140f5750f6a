#include "app/qt_clip_player.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "app/wave_image.h"
#include "resources/clips/clip_names.h"

namespace korvex {
namespace {

// No clip name is longer; anything longer is not worth looking up.
constexpr std::size_t kMaxNameLength = 32;

// The resource key of a clip name: ASCII letters folded to lower case. Only letters, digits and
// "_" are accepted, so that a name can never reach outside the clips' resource folder.
std::optional<std::string> ClipKey(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength) return std::nullopt;
  std::string key;
  key.reserve(name.size());
  for (const char c : name) {
    if (c >= 'A' && c <= 'Z') {
      key.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
      key.push_back(c);
    } else {
      return std::nullopt;
    }
  }
  return key;
}

}  // namespace

QStringList AudioOutputLibraries() {
  const QString program = QCoreApplication::applicationDirPath();
  return {program + QStringLiteral("/korvex-audio.so"),
          program + QStringLiteral("/../" KORVEX_AUDIO_DIR "/korvex-audio.so")};
}

QtClipPlayer::QtClipPlayer(QStringList libraries) : libraries_(std::move(libraries)) {}

QtClipPlayer::~QtClipPlayer() = default;

void QtClipPlayer::OpenOutput() {
  // The voice is off unless the user switches it on: a run that never speaks never loads the
  // audio libraries nor connects to the sound server, which would cost the start its time.
  if (looked_for_output_) return;
  looked_for_output_ = true;
  for (const QString& path : libraries_) {
    // The library stays loaded for the run: the output's code lives in it.
    QLibrary library(path);
    const auto open =
        reinterpret_cast<OpenAudioOutputFunction>(library.resolve(kOpenAudioOutputSymbol));
    if (!open) continue;
    output_.reset(open());
    return;
  }
}

bool QtClipPlayer::IsAudioAvailable() {
  OpenOutput();
  return output_ != nullptr;
}

const QByteArray* QtClipPlayer::ClipSamples(const std::string& name) {
  const std::optional<std::string> key = ClipKey(name);
  if (!key) return nullptr;
  if (const auto kept = samples_.find(*key); kept != samples_.end()) return &kept->second;

  QFile file(QString::fromLatin1(kClipFolder.data(), static_cast<qsizetype>(kClipFolder.size())) +
             QString::fromLatin1(*key) + QStringLiteral(".wav"));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = file.readAll();
  const std::optional<WaveImage> image =
      ReadWaveImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size())));
  // The sink is opened for one format only; a clip in another would play as noise.
  if (!image || !IsVoiceClipFormat(image->format)) return nullptr;
  const QByteArray samples = bytes.mid(static_cast<qsizetype>(image->data_offset),
                                       static_cast<qsizetype>(image->data_size));
  return &samples_.emplace(*key, samples).first->second;
}

void QtClipPlayer::Play(const std::string& name) {
  OpenOutput();
  if (!output_) {
    if (!warned_) {
      warned_ = true;
      qWarning("korvex: no audio output found; the voice clips stay silent");
    }
    return;
  }
  const QByteArray* samples = ClipSamples(name);
  if (!samples) return;
  output_->Play(*samples);
}

}  // namespace korvex
