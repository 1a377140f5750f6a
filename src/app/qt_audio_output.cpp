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

// The buffer the sink asks the server for, 400 ms: room for a whole digit, so that a moment's
// delay of the program's thread, which feeds the sink, does not break a word.
constexpr int kBufferBytes = kBytesPerSecond * 2 / 5;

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

// One sink for the run, not one per clip: a run that freed a sink for every clip crashed once
// on PipeWire, as Qt's client may still call back into a sink whose stream has just ended.
class QtAudioOutput : public AudioOutput {
 public:
  QtAudioOutput(const QAudioDevice& device, const QAudioFormat& format) : sink_(device, format) {
    release_.setSingleShot(true);
    QObject::connect(&release_, &QTimer::timeout, [this] { sink_.stop(); });
  }

  // The sink reads the buffer: stop it before either goes.
  ~QtAudioOutput() override { sink_.stop(); }

  QtAudioOutput(const QtAudioOutput&) = delete;
  QtAudioOutput& operator=(const QtAudioOutput&) = delete;

  void Play(const QByteArray& samples) override {
    // Stopping first cuts the clip still playing and keeps the sink from reading the buffer
    // while it is switched to the new clip.
    sink_.stop();
    buffer_.close();
    QByteArray bytes = samples;
    // Whole samples only: the server refuses a write that ends in half of one.
    bytes.append(QByteArray(kTrailingSilenceMs * kSampleRate / 1000 * kBytesPerSample, '\0'));
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    // Qt 6.4 asks the server at every start for the buffer it got back the last time, which
    // the server returns smaller each time until the stream no longer starts (after about five
    // clips): the sink asks for the same buffer every time.
    sink_.setBufferSize(kBufferBytes);
    sink_.start(&buffer_);
    release_.start(static_cast<int>(bytes.size() * 1000LL / kBytesPerSecond) + kReleaseAfterMs);
  }

 private:
  QTimer release_;
  QBuffer buffer_;
  QAudioSink sink_;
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
