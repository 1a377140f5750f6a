#!/usr/bin/env python3
"""Types keys into the focused korvex (started with /f3) and listens to what the sound server plays.

voice_heard.py CLIP_DIR [SOURCE [SAVE.wav]]
  SOURCE: the monitor to record (default rec.monitor); SAVE.wav keeps the recording.

Needs DISPLAY, a sound server the clips reach, xdotool, parec and numpy. Records the monitor with
parec while it types a person's sequence, a burst, the voice switched off and on, and a long run;
then finds each expected clip in the recording by matching its samples near the moment its key
was typed. Prints one line per expected clip (heard or not, onset after the key, whole or cut)
and the figures; exits 1 when a clip is missing, a clip that should be whole has a hole, the
voice is heard while it is off, or a stream stays open after the voice has been quiet.
"""
import os
import subprocess
import sys
import threading
import time
import wave

import numpy as np

RATE = 11025
FRAME = RATE // 100  # 10 ms
SEARCH = 0.35  # how late after its key a clip may start and still count as that key's
MATCH = 0.8  # normalized correlation of a heard clip with its samples
READ_OUT_TICK = 0.4


def load_clips(folder):
    clips = {}
    for name in os.listdir(folder):
        if name.endswith(".wav"):
            with wave.open(os.path.join(folder, name)) as w:
                data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
            clips[name[:-4]] = data.astype(np.float64)
    return clips


class Recorder:
    """parec's raw samples, and when each of its reads arrived."""

    def __init__(self, source):
        self.proc = subprocess.Popen(
            ["parec", "-d", source, "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
             "--latency-msec=20"], stdout=subprocess.PIPE)
        self.chunks = []
        self.marks = []  # (samples read so far, monotonic time of that read)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        total = 0
        fd = self.proc.stdout.fileno()
        while True:
            data = os.read(fd, 4096)
            now = time.monotonic()
            if not data:
                return
            self.chunks.append(data)
            total += len(data)
            self.marks.append((total // 2, now))

    def stop(self):
        self.proc.terminate()
        self.proc.wait()
        self.thread.join()
        data = b"".join(self.chunks)
        return np.frombuffer(data[: len(data) // 2 * 2], dtype="<i2").astype(np.float64)

    def clock(self):
        """Maps a monotonic time to a sample index. A sample arrives after it was taken, so each
        read bounds the time of every sample before it; the tightest bound of the reads of the
        next half second is taken, which a stretch the server dropped cannot shift."""
        ends = np.array([m[0] for m in self.marks], dtype=np.float64)
        arrivals = np.array([m[1] for m in self.marks])
        taken = np.empty_like(arrivals)
        j = 0
        for i in range(len(ends)):
            while j < len(ends) and arrivals[j] <= arrivals[i] + 0.5:
                j += 1
            taken[i] = np.min(arrivals[i:j] - (ends[i:j] - ends[i]) / RATE)
        return lambda t: int(round(np.interp(t, taken, ends)))


def key(*names, delay_ms=12):
    """Types keys; returns the earliest time the last one can have been pressed (xdotool starts
    after it, so an onset counted from it includes xdotool's start)."""
    sent = time.monotonic() + (len(names) - 1) * delay_ms / 1000
    subprocess.run(["xdotool", "key", "--delay", str(delay_ms)] + list(names), check=True)
    return sent


def best_match(recording, at, clip, length):
    """The best normalized correlation of clip[:length] with the recording from `at` on (samples),
    within the search window: (correlation, onset sample)."""
    part = clip[:length]
    lo = max(0, at - FRAME * 2)
    hi = min(len(recording), at + int(SEARCH * RATE) + length)
    seg = recording[lo:hi]
    if len(seg) < length:
        return 0.0, at
    n = len(seg) + length
    size = 1 << (n - 1).bit_length()
    num = np.fft.irfft(np.fft.rfft(seg, size) * np.conj(np.fft.rfft(part, size)), size)
    num = num[: len(seg) - length + 1]
    sq = np.concatenate(([0.0], np.cumsum(seg * seg)))
    energy = sq[length:] - sq[:-length]
    den = np.sqrt(np.maximum(energy, 1e-9) * float(np.dot(part, part)))
    # A near-silent stretch correlates by chance: it must carry a tenth of the clip's level.
    ncc = np.where(energy > 0.01 * float(np.dot(part, part)), num / den, 0.0)
    i = int(np.argmax(ncc))
    return float(ncc[i]), lo + i


def holes(recording, onset, clip, length):
    """10 ms frames of clip[:length] that sound in the clip but are (nearly) missing where it
    was heard."""
    part = clip[:length]
    got = recording[onset : onset + length]
    if len(got) < length:
        return length // FRAME
    gain = float(np.dot(got, part) / max(np.dot(part, part), 1e-9))
    frames = length // FRAME
    want = np.sqrt(np.mean(part[: frames * FRAME].reshape(frames, FRAME) ** 2, axis=1))
    have = np.sqrt(np.mean(got[: frames * FRAME].reshape(frames, FRAME) ** 2, axis=1))
    loud = want > 0.05 * want.max()
    return int(np.sum(loud & (have < 0.3 * gain * want)))


def main():
    clips = load_clips(sys.argv[1])
    source = sys.argv[2] if len(sys.argv) > 2 else "rec.monitor"
    rec = Recorder(source)
    time.sleep(1.0)

    expected = []  # (what, clip, time, whole)
    quiet = []  # (from, to): the voice is off

    def expect(what, clip, at, whole=True):
        expected.append((what, clip, at, whole))

    def person(keys, clip_names, pace):
        for k, c in zip(keys, clip_names):
            expect(f"key {k}", c, key(k))
            time.sleep(pace)

    # A person's sum and its read-out, then more digits: the first clips of a run were always
    # heard, the later ones are what goes missing.
    person(["1", "2", "plus", "3", "4"], ["wav_1", "wav_2", "wav_jia", "wav_3", "wav_4"], 0.7)
    equals = key("Return")
    expect("key =", "wav_dengyu", equals, whole=False)  # the read-out's first tick cuts it
    # The read-out's ticks come from an ordinary (coarse) timer, which may fire up to 5 % of its
    # interval early: each digit is looked for from the earliest its tick may come.
    for i, digit in enumerate("46"):
        expect(f"read-out {digit}", f"wav_{digit}", equals + READ_OUT_TICK * (i + 1) * 0.95)
    time.sleep(1.6)
    digits = "56789012"
    person(list(digits), [f"wav_{d}" for d in digits], 0.6)
    expect("key Esc", "wav_quanbu", key("Escape"))
    time.sleep(1.2)

    # A burst cuts every clip but the last, which plays whole.
    burst = "123456789"
    expect("burst, last key 9", "wav_9", key(*burst, delay_ms=30))
    time.sleep(0.8)
    last_clip = key("Escape")
    expect("key Esc", "wav_quanbu", last_clip)

    # Quiet for a while: the program holds no stream open, and the next clip still comes at once.
    time.sleep(3.7)
    streams = subprocess.run(["pactl", "list", "short", "sink-inputs"], capture_output=True,
                             text=True, check=True).stdout.splitlines()
    quiet_for = time.monotonic() - last_clip

    # Off: silence, whatever is typed; on again: the switch's own word, then the keys.
    off = key("F3")
    for d in "123":
        key(d)
        time.sleep(0.5)
    key("Escape")
    time.sleep(0.6)
    quiet.append((off + 0.1, time.monotonic()))
    expect("F3 on", "wav_yuyin", key("F3"))
    time.sleep(0.9)

    # All day, compressed: forty digits at a brisk typist's pace, each still heard whole.
    run = "3141592653589793238462643383279502884197"
    for start in range(0, len(run), 10):
        chunk = run[start : start + 10]
        person(list(chunk), [f"wav_{d}" for d in chunk], 0.45)
        expect("key Esc", "wav_quanbu", key("Escape"))
        time.sleep(1.0)
    time.sleep(1.0)

    recording = rec.stop()
    if len(sys.argv) > 3:
        with wave.open(sys.argv[3], "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(recording.astype("<i2").tobytes())
    if not rec.marks or len(recording) == 0:
        print("voice_heard: nothing was recorded", file=sys.stderr)
        return 1

    sample = rec.clock()

    failures = 0
    latencies = []
    heard = 0
    for i, (what, name, at, whole) in enumerate(expected):
        clip = clips[name]
        length = len(clip)
        if not whole and i + 1 < len(expected):
            length = min(length, int((expected[i + 1][2] - at - 0.03) * RATE))
        score, onset = best_match(recording, sample(at), clip, length)
        latency = (onset - sample(at)) / RATE
        ok = score >= MATCH
        missing = holes(recording, onset, clip, length) if ok and whole else 0
        verdict = "heard" if ok else "NOT HEARD"
        if ok:
            heard += 1
            latencies.append(latency)
            if missing:
                verdict = f"heard with {missing * 10} ms missing"
        if not ok or missing:
            failures += 1
        print(f"  {what:<20} {name:<11} {verdict:<26} match {score:4.2f}"
              + (f"  onset {latency * 1000:5.0f} ms" if ok else ""))

    for lo, hi in quiet:
        part = recording[max(0, sample(lo)) : max(0, sample(hi))]
        peak = int(np.abs(part).max()) if len(part) else 0
        loud = peak > 500
        print(f"  voice off for {hi - lo:.1f} s: {'SOUND, peak ' + str(peak) if loud else 'silent'}")
        failures += loud

    print(f"  {quiet_for:.1f} s after the last clip: {len(streams)} stream(s) still open")
    failures += len(streams) > 0
    print(f"clips expected {len(expected)}, heard {heard}")
    if latencies:
        lat = np.array(latencies) * 1000
        print(f"onset after the key: median {np.median(lat):.0f} ms, "
              f"90th percentile {np.percentile(lat, 90):.0f} ms, max {lat.max():.0f} ms")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
