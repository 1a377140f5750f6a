// The sound output on Qt Multimedia, built as a library of its own that the program loads at
// the first clip: Qt Multimedia brings the sound server's client and its codecs, some twenty
// libraries that a run with the voice off (the default) would load and relocate for nothing.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

#include "app/audio_output.h"

namespace korvex {
namespace {

QAudioFormat ClipFormat() {
  QAudioFormat format;
  format.setSampleRate(11025);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

class QtAudioOutput : public AudioOutput {
 public:
  QtAudioOutput(const QAudioDevice& device, const QAudioFormat& format) : sink_(device, format) {}

  // The sink reads the buffer: stop it before either goes.
  ~QtAudioOutput() override { sink_.stop(); }

  void Play(const QByteArray& samples) override {
    // Stopping first cuts the clip still playing and keeps the sink from reading the buffer
    // while it is switched to the new clip.
    sink_.stop();
    buffer_.close();
    buffer_.setData(samples);
    buffer_.open(QIODevice::ReadOnly);
    sink_.start(&buffer_);
  }

 private:
  QBuffer buffer_;
  QAudioSink sink_;
};

}  // namespace
}  // namespace korvex

extern "C" Q_DECL_EXPORT korvex::AudioOutput* korvex_open_audio_output() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  const QAudioFormat format = korvex::ClipFormat();
  if (!device.isFormatSupported(format)) return nullptr;
  return new korvex::QtAudioOutput(device, format);
}
