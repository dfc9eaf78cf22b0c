"""A small synthesiser in plain Python: oscillators, envelopes, noise drums, a mixing buffer that wraps
around (so loops join seamlessly), and the writers for WAV, Ogg Vorbis and MP3 (through oggenc and lame).
Signals are lists of floats in -1..1 at RATE samples per second."""

import array
import math
import operator
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 22050

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name):
    """'A4' -> 69 (MIDI numbering); sharps '#' and flats 'b' after the letter."""
    letter, rest = name[0].upper(), name[1:]
    n = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return n + 12 * (int(rest) + 1)


def freq_of(n):
    return 440.0 * 2 ** ((n - 69) / 12)


# ------------------------------------------------------------------------------------ oscillators

def _phases(freq, count, glide_to=None):
    """Phase (0..1) per sample, with an optional exponential glide of the frequency."""
    out = []
    phase = 0.0
    if glide_to is None:
        step = freq / RATE
        return [(i * step) % 1.0 for i in range(count)]
    ratio = (glide_to / freq) ** (1.0 / max(1, count))
    f = freq
    for _ in range(count):
        out.append(phase)
        phase = (phase + f / RATE) % 1.0
        f *= ratio
    return out


def osc(wave_name, freq, seconds, glide_to=None, duty=0.5):
    count = int(seconds * RATE)
    ph = _phases(freq, count, glide_to)
    if wave_name == "square" or wave_name == "pulse":
        return [1.0 if p < duty else -1.0 for p in ph]
    if wave_name == "tri":
        return [4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p for p in ph]
    if wave_name == "saw":
        return [2.0 * p - 1.0 for p in ph]
    if wave_name == "sine":
        tau = 2 * math.pi
        return [math.sin(tau * p) for p in ph]
    raise ValueError(wave_name)


def noise(seconds, seed=7):
    r = random.Random(seed)
    return [r.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


# ------------------------------------------------------------------------------------ shaping

def envelope(sig, attack=0.005, decay=0.05, sustain=0.7, release=0.05):
    """Linear ADSR over the whole signal; the release takes the last `release` seconds."""
    n = len(sig)
    a, d, r = int(attack * RATE), int(decay * RATE), int(release * RATE)
    r = min(r, n)
    out = []
    for i, v in enumerate(sig):
        if i < a:
            g = i / a
        elif i < a + d:
            g = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            g = sustain
        if i >= n - r:
            g *= (n - i) / r
        out.append(v * g)
    return out


def decay_env(sig, half_life):
    """Exponential fade with the given half-life in seconds, plus a short click-free start."""
    k = 0.5 ** (1.0 / (half_life * RATE))
    g = 1.0
    out = []
    for i, v in enumerate(sig):
        out.append(v * g * (min(1.0, i / 40.0)))
        g *= k
    return out


def lowpass(sig, cutoff):
    """One-pole low-pass filter."""
    a = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    out = []
    for v in sig:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(sig, cutoff):
    lp = lowpass(sig, cutoff)
    return list(map(operator.sub, sig, lp))


def gain(sig, g):
    return [v * g for v in sig]


def add(a, b):
    """Two signals summed; the longer one's tail kept."""
    if len(a) < len(b):
        a, b = b, a
    out = list(map(operator.add, a[:len(b)], b))
    out.extend(a[len(b):])
    return out


def concat(*sigs):
    out = []
    for s in sigs:
        out.extend(s)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def vibrato(freq, seconds, wave_name="sine", depth=0.01, rate=5.5):
    """An oscillator whose pitch wobbles."""
    count = int(seconds * RATE)
    phase = 0.0
    out = []
    tau = 2 * math.pi
    for i in range(count):
        f = freq * (1 + depth * math.sin(tau * rate * i / RATE))
        phase = (phase + f / RATE) % 1.0
        if wave_name == "sine":
            out.append(math.sin(tau * phase))
        elif wave_name == "tri":
            out.append(4 * phase - 1 if phase < 0.5 else 3 - 4 * phase)
        else:
            out.append(1.0 if phase < 0.5 else -1.0)
    return out


def normalise(sig, peak=0.89):
    top = max(1e-9, max(abs(v) for v in sig))
    return gain(sig, peak / top)


# ------------------------------------------------------------------------------------ mixing

class Track:
    """A mixing buffer of a fixed length; what runs past the end wraps to the start, so the buffer
    loops without a seam."""

    def __init__(self, seconds):
        self.n = int(round(seconds * RATE))
        self.buf = [0.0] * self.n

    def put(self, sig, at_seconds, level=1.0):
        start = int(round(at_seconds * RATE)) % self.n
        if level != 1.0:
            sig = [v * level for v in sig]
        pos = 0
        while pos < len(sig):
            take = min(len(sig) - pos, self.n - start)
            self.buf[start:start + take] = map(operator.add, self.buf[start:start + take],
                                               sig[pos:pos + take])
            pos += take
            start = 0

    def put_index(self, sig, start):
        start %= self.n
        pos = 0
        while pos < len(sig):
            take = min(len(sig) - pos, self.n - start)
            self.buf[start:start + take] = map(operator.add, self.buf[start:start + take],
                                               sig[pos:pos + take])
            pos += take
            start = 0


# ------------------------------------------------------------------------------------ writers

def to_pcm(sig):
    """16-bit little-endian PCM bytes, clipped softly."""
    out = array.array("h", (int(32767 * (v if -0.98 < v < 0.98 else math.tanh(v))) for v in sig))
    if sys.byteorder != "little":
        out.byteswap()
    return out.tobytes()


def write_wav(sig, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(to_pcm(sig))


def _encode(sig, path, command):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.wav")
        write_wav(sig, src)
        subprocess.run(command(src, path), check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)


def write_ogg(sig, path, quality=4):
    _encode(sig, path, lambda src, dst: ["oggenc", "-Q", "-q", str(quality), "-s", "1", "-o", dst, src])


def write_mp3(sig, path, bitrate=64):
    _encode(sig, path, lambda src, dst: ["lame", "--quiet", "-m", "m", "-b", str(bitrate), src, dst])
