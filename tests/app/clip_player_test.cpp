/*
 * Tests reading WAVE images and the clip player. Small helpers build RIFF images byte by byte, low
 * byte first, so each test shapes exactly the chunks, sizes and format fields that ReadWaveImage
 * must accept or reject. The resource tests check that the embedded clips match kClipNames and are
 * voice clips of the listed length. The player tests share one QCoreApplication pointed at a sound
 * server that does not exist, then check name lookup, that Qt Multimedia loads only once a clip is
 * played, and that playing without sound warns once.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "app/qt_clip_player.h"
#include "app/wave_image.h"
#include "resources/clips/clip_names.h"

namespace korvex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF stores numbers: Put16(0x1234) writes 0x34 then 0x12.
void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Writes exactly four characters, without the terminator.
void PutId(Bytes& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id[i]));
}

// A chunk with its pad byte; `declared` overrides the size written in its header.
Bytes Chunk(const char* id, const Bytes& body, std::int64_t declared = -1) {
  Bytes out;
  PutId(out, id);
  // A negative `declared` writes the body's real size, and the pad byte is never counted in it.
  Put32(out, static_cast<std::uint32_t>(declared < 0 ? body.size() : declared));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 != 0) out.push_back(0);
  return out;
}

Bytes Fmt(std::uint16_t tag = 1, std::uint16_t channels = 1, std::uint32_t rate = 11025,
          std::uint16_t bits = 16) {
  // Block align is bytes per frame: mono 16-bit gives 2, so the byte rate written next is 11025 *
  // 2 = 22050.
  const std::uint16_t align = static_cast<std::uint16_t>(channels * (bits / 8));
  Bytes body;
  Put16(body, tag);
  Put16(body, channels);
  Put32(body, rate);
  Put32(body, rate * align);
  Put16(body, align);
  Put16(body, bits);
  return body;
}

Bytes Riff(std::initializer_list<Bytes> chunks, std::int64_t declared = -1) {
  Bytes body;
  PutId(body, "WAVE");
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes out;
  PutId(out, "RIFF");
  // The RIFF size counts from "WAVE" on: 4 plus the chunks' bytes, unless `declared` overrides it.
  Put32(out, static_cast<std::uint32_t>(declared < 0 ? body.size() : declared));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(ClipWaveImage, WalksPastOtherChunksToTheSamples) {
  // An odd-sized chunk before the samples shifts them by its pad byte.
  const Bytes image = Riff(
      {Chunk("LIST", {'a', 'b', 'c'}), Chunk("fmt ", Fmt()), Chunk("data", {1, 2, 3, 4, 5, 6})});
  const auto wave = ReadWaveImage(image);
  ASSERT_TRUE(wave);
  // 12 for RIFF, its size and WAVE; 12 for LIST's header, three bytes and a pad; 24 for fmt's
  // header and 16-byte body; 8 for data's header: 56.
  EXPECT_EQ(wave->data_offset, 12u + 12u + 24u + 8u);
  EXPECT_EQ(wave->data_size, 6u);
  EXPECT_EQ(image[wave->data_offset], 1);
  EXPECT_TRUE(IsVoiceClipFormat(wave->format));

  // Bytes after the RIFF form are not part of the image.
  Bytes trailing = image;
  // Eight bytes shaped like a chunk header with a huge size; data_size staying 6 shows that the
  // reader stops at the RIFF size.
  trailing.insert(trailing.end(), {'j', 'u', 'n', 'k', 0xFF, 0xFF, 0xFF, 0xFF});
  const auto with_trailing = ReadWaveImage(trailing);
  ASSERT_TRUE(with_trailing);
  EXPECT_EQ(with_trailing->data_size, 6u);
}

TEST(ClipWaveImage, ExtensibleFormatCarriesItsSubFormat) {
  // 0xFFFE is the extensible tag; the extension below carries the sub-format whose leading bytes
  // the reader must take as the real format tag.
  Bytes fmt = Fmt(0xFFFE);
  Put16(fmt, 22);  // extension size
  Put16(fmt, 16);  // valid bits
  Put32(fmt, 4);   // channel mask
  Put16(fmt, 1);   // sub-format GUID, PCM
  // 16 + 2 + 22 bytes, with the sub-format's remaining bytes left zero.
  fmt.resize(40, 0);
  const auto wave = ReadWaveImage(Riff({Chunk("fmt ", fmt), Chunk("data", {0, 0})}));
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->format.format_tag, kWaveFormatPcm);
}

TEST(ClipWaveImage, OtherFormatsAreNoVoiceClips) {
  struct Case {
    const char* name;
    Bytes fmt;
  };
  // Each format differs from mono 16-bit 11025 Hz PCM, the only one these tests accept as a voice
  // clip, yet still reads as a wave.
  const Case cases[] = {
      {"stereo", Fmt(1, 2)},
      {"8 bits", Fmt(1, 1, 11025, 8)},
      {"22050 Hz", Fmt(1, 1, 22050)},
      {"IEEE float", Fmt(3, 1, 11025, 32)},
  };
  for (const Case& c : cases) {
    const auto wave = ReadWaveImage(Riff({Chunk("fmt ", c.fmt), Chunk("data", Bytes(8, 0))}));
    ASSERT_TRUE(wave) << c.name;
    EXPECT_FALSE(IsVoiceClipFormat(wave->format)) << c.name;
  }
}

TEST(ClipWaveImage, RejectsBrokenImages) {
  const Bytes fmt = Chunk("fmt ", Fmt());
  const Bytes data = Chunk("data", {1, 2, 3, 4});
  const Bytes good = Riff({fmt, data});
  Bytes short_fmt = Fmt();
  // 14 of the 16 bytes of a plain PCM format body.
  short_fmt.resize(14);
  Bytes bad_align = Fmt();
  // Byte 12 is the low byte of block align, 2 for mono 16-bit; 4 no longer equals channels times
  // bytes per sample.
  bad_align[12] = 4;
  Bytes no_channels = Fmt();
  // Byte 2 is the low byte of the channel count.
  no_channels[2] = 0;
  Bytes wave_id = good;
  // Byte 8 is the first letter of the form type, after "RIFF" and its size.
  wave_id[8] = 'X';

  struct Case {
    const char* name;
    Bytes bytes;
  };
  // Each image is broken in one way; the inner case declares a LIST size that would reach past the
  // image from inside the form.
  const Case cases[] = {
      {"empty", {}},
      {"only RIFF", {'R', 'I', 'F', 'F'}},
      {"not RIFF", Bytes(64, 'x')},
      {"not WAVE", wave_id},
      {"RIFF size past the end", Riff({fmt, data}, 10'000)},
      {"RIFF size below the form type", Riff({fmt, data}, 2)},
      {"cut in the middle of the samples", Bytes(good.begin(), good.end() - 2)},
      {"chunk size past the end", Riff({fmt, Chunk("data", {1, 2}, 0xFFFFFFFF)})},
      {"chunk size past the end, inner", Riff({Chunk("LIST", {1, 2}, 0x7FFFFFF0), fmt, data})},
      {"no format", Riff({data})},
      {"no samples", Riff({fmt})},
      {"format too short", Riff({Chunk("fmt ", short_fmt), data})},
      {"block align against the format", Riff({Chunk("fmt ", bad_align), data})},
      {"no channels", Riff({Chunk("fmt ", no_channels), data})},
      {"half a sample", Riff({fmt, Chunk("data", {1, 2, 3})})},
      {"extensible without its GUID", Riff({Chunk("fmt ", Fmt(0xFFFE)), data})},
  };
  // The unbroken image must read, so each failure below comes from its one change.
  ASSERT_TRUE(ReadWaveImage(good));
  for (const Case& c : cases) EXPECT_FALSE(ReadWaveImage(c.bytes)) << c.name;
}

// Every clip with its length in seconds; the digits have a range, since each must end within
// the 400 ms tick of the read-out.
struct ClipLength {
  const char* name;
  double seconds;  // 0: a digit
};
// Listed in kClipNames' order, which the resource test compares index by index.
constexpr ClipLength kClips[] = {
    {"wav_0", 0},         {"wav_1", 0},        {"wav_2", 0},        {"wav_3", 0},
    {"wav_4", 0},         {"wav_5", 0},        {"wav_6", 0},        {"wav_7", 0},
    {"wav_8", 0},         {"wav_9", 0},        {"wav_00", 0.62},    {"wav_jia", 0.28},
    {"wav_jian", 0.33},   {"wav_chen", 0.41},  {"wav_chu", 0.38},   {"wav_dian", 0.21},
    {"wav_dengyu", 0.43}, {"wav_fu", 0.25},    {"wav_kf", 1.12},    {"wav_qingchu", 0.46},
    {"wav_quanbu", 0.85}, {"wav_tuige", 0.45}, {"wav_yuyin", 0.55},
};

QByteArray ResourceBytes(const char* name) {
  // A missing or unreadable resource gives an empty array, which the tests report.
  QFile file(QStringLiteral(":/clips/%1.wav").arg(QLatin1String(name)));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::span<const std::uint8_t> AsSpan(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
          static_cast<std::size_t>(bytes.size())};
}

TEST(ClipResources, TheResourcesHoldExactlyTheNamedClips) {
  QStringList expected;
  for (const std::string_view name : kClipNames)
    expected << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + ".wav";
  // Sorted to match entryList, which QDir::Name returns in name order.
  expected.sort();
  EXPECT_EQ(QDir(":/clips").entryList(QDir::Files, QDir::Name), expected);
  // Sizes are compared first so the index loop cannot run past either list.
  ASSERT_EQ(std::size(kClips), kClipNames.size());
  for (std::size_t i = 0; i < kClipNames.size(); ++i) EXPECT_EQ(kClips[i].name, kClipNames[i]);
}

TEST(ClipResources, EveryClipIsAVoiceClipOfItsLength) {
  for (const ClipLength& clip : kClips) {
    const QByteArray bytes = ResourceBytes(clip.name);
    ASSERT_FALSE(bytes.isEmpty()) << clip.name;
    const auto wave = ReadWaveImage(AsSpan(bytes));
    ASSERT_TRUE(wave) << clip.name;
    EXPECT_TRUE(IsVoiceClipFormat(wave->format)) << clip.name;
    // Mono 16-bit at 11025 Hz takes 2 bytes a sample, so 22050 bytes last 1 s.
    const double seconds = static_cast<double>(wave->data_size) / 2 / 11025;
    if (clip.seconds == 0) {
      EXPECT_GE(seconds, 0.25) << clip.name;
      // The extra 5 ms lets a digit that rounds to 0.38 s still pass.
      EXPECT_LT(seconds, 0.38 + 0.005) << clip.name;
    } else {
      // Within 10 %: wav_kf at 1.12 s may last from 1.008 to 1.232 s.
      EXPECT_NEAR(seconds, clip.seconds, clip.seconds * 0.1) << clip.name;
    }
  }
}

// The player's tests never reach a sound server: a developer's desktop would hear them and
// the silent path is the one under test.
void StartAppWithoutSound() {
  // Static because QCoreApplication keeps using argc and argv for its whole life.
  static int argc = 1;
  static char arg0[] = "clip_player_test";
  static char* argv[] = {arg0, nullptr};
  // Only the first test to run creates the application; the later ones reuse it.
  if (QCoreApplication::instance() != nullptr) return;
  // Set before the application exists, so a PulseAudio client made later looks for a socket path
  // that does not exist.
  qputenv("PULSE_SERVER", "unix:/nonexistent/korvex-test");
  static QCoreApplication app(argc, argv);
}

// The sound output library this build made.
QStringList BuiltOutput() { return {QStringLiteral(KORVEX_AUDIO_LIBRARY)}; }

// Reads the process's own memory map, so it is true once a Qt 6 Multimedia library is mapped in.
bool MultimediaLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  return s;
}

TEST(ClipPlayer, FindsEveryClipWithoutRegardToCase) {
  StartAppWithoutSound();
  QtClipPlayer player(BuiltOutput());
  for (const ClipLength& clip : kClips) {
    const std::string lower = clip.name;
    std::string mixed = Upper(lower);
    // Puts the second letter back in lower case: WAV_0 becomes WaV_0.
    mixed[1] = lower[1];
    const QByteArray bytes = ResourceBytes(clip.name);
    const auto wave = ReadWaveImage(AsSpan(bytes));
    ASSERT_TRUE(wave) << lower;
    const QByteArray expected = bytes.mid(static_cast<qsizetype>(wave->data_offset),
                                          static_cast<qsizetype>(wave->data_size));
    // Each spelling must give exactly the bytes from data_offset for data_size bytes, the samples
    // without any header.
    for (const std::string& name : {lower, Upper(lower), mixed}) {
      const QByteArray* samples = player.ClipSamples(name);
      ASSERT_NE(samples, nullptr) << name;
      EXPECT_EQ(*samples, expected) << name;
    }
  }
}

TEST(ClipPlayer, UnknownOrUnsafeNamesFindNothing) {
  StartAppWithoutSound();
  QtClipPlayer player(BuiltOutput());
  // Empty, out of range, with an extension, with a trailing space, as paths, and with a non-ASCII
  // letter.
  for (const std::string name :
       {"", "wav_10", "wav_0.wav", "wav_0 ", "/clips/wav_0", "../clips/wav_0", "wav_\xC3\xA9"}) {
    EXPECT_EQ(player.ClipSamples(name), nullptr) << name;
  }
  // Seven bytes with a NUL inside; a lookup that stopped at the NUL would find wav_0.
  EXPECT_EQ(player.ClipSamples(std::string("wav_0\0x", 7)), nullptr);
  // A 4096-byte name finds nothing either.
  EXPECT_EQ(player.ClipSamples(std::string(4096, 'a')), nullptr);
}

// Looking for the output is what loads Qt Multimedia and makes Qt connect to the sound server
// and report its absence; a run that never plays a clip (the voice is off by default) must not
// pay for that at its start.
TEST(ClipPlayer, LooksForTheAudioOutputOnlyWhenAClipIsWanted) {
  StartAppWithoutSound();
  // Static so the capture-less lambda, which converts to a QtMessageHandler, can count; reset
  // because a static keeps its value across runs.
  static int messages = 0;
  messages = 0;
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString&) { ++messages; });
  {
    // Making a player and reading a clip's samples must by themselves produce no message and load
    // no library.
    QtClipPlayer idle(BuiltOutput());
    EXPECT_NE(idle.ClipSamples("wav_1"), nullptr);
  }
  const int at_start = messages;
  // Read before the second player plays, since playing is what loads the library.
  const bool loaded_at_start = MultimediaLoaded();
  QtClipPlayer speaking(BuiltOutput());
  // Play looks for the output, so the missing server must give at least one message.
  speaking.Play("wav_1");
  const int after_play = messages;
  qInstallMessageHandler(previous);

  EXPECT_EQ(at_start, 0);
  EXPECT_FALSE(loaded_at_start);
  EXPECT_GT(after_play, 0);
  EXPECT_TRUE(MultimediaLoaded());
}

TEST(ClipPlayer, WithoutSoundEveryPlayIsSilentAndWarnsOnce) {
  StartAppWithoutSound();
  // A file with a library's suffix that holds only text, so loading it must fail.
  QTemporaryFile not_a_library(QDir::tempPath() + QStringLiteral("/korvex-XXXXXX.so"));
  ASSERT_TRUE(not_a_library.open());
  not_a_library.write("not a library");
  not_a_library.flush();
  // Four ways for sound to be missing; the last gives no library to try at all.
  const struct {
    const char* what;
    QStringList libraries;
  } cases[] = {
      {"no sound server", BuiltOutput()},
      {"no sound library", {QStringLiteral("/nonexistent/korvex-audio.so")}},
      {"a file that is no library", {not_a_library.fileName()}},
      {"no place to look", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Looking for the output is where Qt would report the missing sound server; the user is
    // told once, in one line, whatever is played after.
    static int messages = 0;
    // A new count for each case, reached by the capture-less handler through the static.
    messages = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString&) { ++messages; });
    QtClipPlayer player(c.libraries);
    // Sound is unavailable right after construction in each case.
    EXPECT_FALSE(player.IsAudioAvailable());
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
      // 23 clips, a name in capitals and an unknown name: 25 plays a round.
      for (const ClipLength& clip : kClips) player.Play(clip.name);
      player.Play("WAV_JIA");
      player.Play("no_such_clip");
    }
    qInstallMessageHandler(previous);

    // One message for all 2500 plays in the case.
    EXPECT_EQ(messages, 1);
  }
}

}  // namespace
}  // namespace korvex
