// The sound output on Qt Multimedia, built as a library of its own that the program loads at
// the first clip: Qt Multimedia brings the sound server's client and its codecs, some twenty
// libraries that a run with the voice off (the default) would load and relocate for nothing.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>
#include <memory>

#include "app/audio_output.h"

namespace korvex {
namespace {

constexpr int kSampleRate = 11025;
constexpr int kBytesPerSample = 2;
constexpr int kBytesPerSecond = kSampleRate * kBytesPerSample;

// PipeWire drops a stretch just before the end of a stream that ends with sound; a tenth of a
// second of silence after each clip puts that stretch where nothing is said.
constexpr int kTrailingSilenceMs = 100;

// The stream is given back to the sound server once the voice has been quiet this long, so an
// idle program holds no stream open (and lets the server suspend its device).
constexpr int kReleaseAfterMs = 2000;

QAudioFormat ClipFormat() {
  QAudioFormat format;
  format.setSampleRate(kSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

// One clip being played: a sink of its own reading the clip's bytes. Qt 6.4's sink, stopped and
// started again, asks the server for a smaller buffer at every start until the stream no longer
// starts at all (after about five clips); a new sink each time starts from the same buffer.
class PlayingClip {
 public:
  PlayingClip(const QAudioDevice& device, const QAudioFormat& format, const QByteArray& samples)
      : sink_(device, format) {
    QByteArray bytes = samples;
    // Whole samples only: the server refuses a write that ends in half of one.
    bytes.append(QByteArray(kTrailingSilenceMs * kSampleRate / 1000 * kBytesPerSample, '\0'));
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    sink_.start(&buffer_);
  }

  // The sink reads the buffer: stop it before either goes. Stopping also cuts the clip.
  ~PlayingClip() { sink_.stop(); }

  PlayingClip(const PlayingClip&) = delete;
  PlayingClip& operator=(const PlayingClip&) = delete;

 private:
  QBuffer buffer_;
  QAudioSink sink_;
};

class QtAudioOutput : public AudioOutput {
 public:
  QtAudioOutput(const QAudioDevice& device, const QAudioFormat& format)
      : device_(device), format_(format) {
    release_.setSingleShot(true);
    QObject::connect(&release_, &QTimer::timeout, [this] { playing_.reset(); });
  }

  void Play(const QByteArray& samples) override {
    // The clip still playing is cut before the new one starts: one voice at a time.
    playing_.reset();
    playing_ = std::make_unique<PlayingClip>(device_, format_, samples);
    release_.start(static_cast<int>(samples.size() * 1000LL / kBytesPerSecond) +
                   kTrailingSilenceMs + kReleaseAfterMs);
  }

 private:
  QAudioDevice device_;
  QAudioFormat format_;
  QTimer release_;
  std::unique_ptr<PlayingClip> playing_;
};

// Holds Qt's own messages while it looks for the sound server: without one the player says so
// in a line of its own, and Qt's "pa_context_connect() failed" would only say it twice. With one
// they are passed on as they came.
class HeldMessages {
 public:
  HeldMessages() {
    instance_ = this;
    previous_ = qInstallMessageHandler(&Hold);
  }

  ~HeldMessages() { Restore(); }

  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;

  void PassOn() {
    Restore();
    for (const Held& held : held_) {
      const QMessageLogContext context(held.file, held.line, held.function, held.category);
      qt_message_output(held.type, context, held.message);
    }
    held_.clear();
  }

 private:
  struct Held {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString message;
  };

  void Restore() {
    if (instance_ != this) return;
    qInstallMessageHandler(previous_);
    const QMutexLocker lock(&mutex_);
    instance_ = nullptr;
  }

  // Qt's client may write from its own thread; the context's texts are Qt's literals.
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QMutexLocker lock(&mutex_);
    if (instance_ == nullptr) return;
    instance_->held_.push_back(
        {type, context.file, context.line, context.function, context.category, message});
  }

  static inline HeldMessages* instance_ = nullptr;
  static inline QMutex mutex_;
  QtMessageHandler previous_ = nullptr;
  QList<Held> held_;
};

}  // namespace
}  // namespace korvex

extern "C" Q_DECL_EXPORT korvex::AudioOutput* korvex_open_audio_output() {
  korvex::HeldMessages messages;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  const QAudioFormat format = korvex::ClipFormat();
  if (device.isNull() || !device.isFormatSupported(format)) return nullptr;
  messages.PassOn();
  return new korvex::QtAudioOutput(device, format);
}
