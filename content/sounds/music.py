"""The six music loops. Each song is written out below as chords per bar, melodies in a short note
language and drum patterns, and rendered by the small sequencer here into a seamless loop.

Melody language: notes separated by spaces, each NAME[.LENGTH] with LENGTH in eighth notes (1 when left
out), e.g. "A4 D5.2 E5 F5.2 r.2"; "r" is a rest. A bar of 4/4 holds eight eighths.
Drum patterns: one character per sixteenth: k kick, s snare, h closed hat, o open hat, c clank,
t tick, x kick and hat together, '.' nothing.
"""

import os

from . import synth as s

CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
          "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "sus4": (0, 5, 7), "5": (0, 7, 12)}


def chord_tones(symbol, octave):
    """Notes of a chord symbol such as 'F#m' with its root in the given octave."""
    root = symbol[0]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    base = s.note_number(root + str(octave))
    return [base + i for i in CHORDS[rest]]


class Instrument:
    """Renders notes of one timbre, each (pitch, length) once."""

    def __init__(self, render):
        self.render = render
        self.cache = {}

    def note(self, n, seconds):
        key = (n, round(seconds, 4))
        if key not in self.cache:
            self.cache[key] = self.render(s.freq_of(n), seconds)
        return self.cache[key]


def _lead(wave, duty=0.5, cutoff=3200, vib=0.0):
    def render(f, sec):
        if vib and sec > 0.3:
            sig = s.vibrato(f, sec + 0.05, "square" if wave == "square" else wave, vib, 5.5)
        else:
            sig = s.osc(wave, f, sec + 0.05, duty=duty)
        return s.envelope(s.lowpass(sig, cutoff), 0.006, 0.08, 0.65, 0.05)
    return Instrument(render)


def _bass(wave="tri", cutoff=1500):
    def render(f, sec):
        return s.envelope(s.lowpass(s.osc(wave, f, sec + 0.02), cutoff), 0.004, 0.05, 0.8, 0.03)
    return Instrument(render)


def _pluck(wave="square", duty=0.5, cutoff=2500, half_life=0.08):
    def render(f, sec):
        return s.decay_env(s.lowpass(s.osc(wave, f, sec + 0.1, duty=duty), cutoff), half_life)
    return Instrument(render)


def _bell():
    def render(f, sec):
        sig = s.add(s.osc("sine", f, sec + 0.4), s.gain(s.osc("sine", f * 2.0, sec + 0.4), 0.3))
        sig = s.add(sig, s.gain(s.osc("sine", f * 3.0, sec + 0.4), 0.1))
        return s.decay_env(sig, 0.35)
    return Instrument(render)


def _pad(cutoff=1100):
    def render(f, sec):
        sig = s.add(s.osc("saw", f, sec + 0.1), s.osc("saw", f * 1.004, sec + 0.1))
        return s.envelope(s.lowpass(sig, cutoff), 0.12, 0.2, 0.8, 0.15)
    return Instrument(render)


def _drums():
    kick = s.decay_env(s.osc("sine", 150, 0.22, glide_to=45), 0.06)
    snare = s.add(s.decay_env(s.lowpass(s.noise(0.18, 31), 6000), 0.045),
                  s.gain(s.decay_env(s.osc("tri", 190, 0.18), 0.03), 0.6))
    hat = s.decay_env(s.highpass(s.noise(0.05, 32), 6000), 0.012)
    ohat = s.decay_env(s.highpass(s.noise(0.2, 33), 5000), 0.06)
    clank = s.add(s.decay_env(s.osc("square", 1130, 0.15, duty=0.3), 0.03),
                  s.decay_env(s.osc("square", 1597, 0.15, duty=0.3), 0.025))
    clank = s.lowpass(s.add(clank, s.gain(s.decay_env(s.highpass(s.noise(0.15, 34), 3000), 0.02), 0.5)),
                      6000)
    tick = s.decay_env(s.highpass(s.noise(0.03, 35), 3000), 0.006)
    return {"k": [(kick, 1.0)], "s": [(snare, 0.8)], "h": [(hat, 0.35)], "o": [(ohat, 0.35)],
            "c": [(clank, 0.3)], "t": [(tick, 0.4)], "x": [(kick, 1.0), (hat, 0.35)]}


class Song:
    def __init__(self, bpm, bars):
        self.beat = 60.0 / bpm
        self.bar = 4 * self.beat
        self.bars = bars
        self.track = s.Track(bars * self.bar)
        self.kit = _drums()

    def melody(self, inst, text, bar, level, gate=0.92, transpose=0):
        t = bar * self.bar
        for token in text.split():
            name, _, length = token.partition(".")
            eighths = float(length) if length else 1.0
            sec = eighths * self.beat / 2
            if name != "r":
                n = s.note_number(name) + transpose
                self.track.put(inst.note(n, sec * gate), t, level)
            t += sec

    def pattern(self, inst, chords, bar, steps, level, octave, gate=0.85, step_eighths=1.0):
        """Chord tones by a step pattern: 1, 3, 5 the root, third and fifth, 7 the seventh (the
        octave on a triad), 8, 9, 0 the root, third and fifth an octave up; '.' rests, '-' holds
        the previous note."""
        step = step_eighths * self.beat / 2
        for i, symbol in enumerate(chords):
            tones = chord_tones(symbol, octave)
            t0 = (bar + i) * self.bar
            k = 0
            while k < len(steps):
                ch = steps[k]
                hold = 1
                while k + hold < len(steps) and steps[k + hold] == "-":
                    hold += 1
                if ch.isdigit():
                    n = self.degree(tones, ch)
                    self.track.put(inst.note(n, step * hold * gate), t0 + k * step, level)
                k += hold

    @staticmethod
    def degree(tones, ch):
        if ch == "7":
            return tones[3] if len(tones) > 3 and tones[3] - tones[0] < 12 else tones[0] + 12
        index = {"1": 0, "3": 1, "5": 2, "8": 0, "9": 1, "0": 2}[ch]
        return tones[index] + (12 if ch in "890" else 0)

    def block(self, inst, chords, bar, level, octave=4, length_bars=1.0):
        for i, symbol in enumerate(chords):
            for n in chord_tones(symbol, octave):
                self.track.put(inst.note(n, self.bar * length_bars * 0.98), (bar + i) * self.bar, level)

    def drums(self, lines, bar, count, level=1.0):
        """Drum lines of sixteen steps, repeated for count bars (a list of lines cycles bar by bar)."""
        if isinstance(lines, str):
            lines = [lines]
        step = self.beat / 4
        for b in range(count):
            line = lines[b % len(lines)]
            for k, ch in enumerate(line):
                for sig, lvl in self.kit.get(ch, ()):
                    self.track.put(sig, (bar + b) * self.bar + k * step, lvl * level)

    def signal(self):
        # Music sits under the effects: a lower peak than theirs.
        return s.normalise(self.track.buf, 0.7)


# ------------------------------------------------------------------------------------------ songs

def stage_song():
    """The road through the forests: brisk and adventurous, D minor turning to F major."""
    song = Song(144, 32)
    lead = _lead("square", 0.5, 3000, vib=0.006)
    harm = _pluck("square", 0.25, 2200, 0.1)
    bass = _bass("tri")
    arp = _pluck("square", 0.125, 1800, 0.05)
    a_ch = ["Dm", "Bb", "C", "Dm", "Dm", "Bb", "C", "A"]
    a_mel = ["A4 D5.2 E5 F5.2 E5 D5", "F5.3 G5 F5.2 D5.2", "E5.2 C5.2 G4.2 C5.2", "D5.6 r.2",
             "A4 D5.2 E5 F5.2 G5 A5", "Bb5.3 A5 G5.2 F5.2", "G5.2 E5.2 C5.2 E5.2", "C#5.4 E5.2 A5.2"]
    a_end = "D5.4 A4.2 D5.2"
    b_ch = ["F", "C", "Dm", "Bb", "F", "C", "Bb", "A"]
    b_mel = ["C6.2 A5.2 F5.2 A5.2", "G5.3 E5 C5.2 E5.2", "F5.2 E5.2 D5.2 A5.2", "Bb5.4 A5.2 G5.2",
             "A5.2 C6.2 F6.2 E6 D6", "C6.3 Bb5 A5.2 G5.2", "F5.2 G5.2 A5.2 Bb5.2", "A5.6 r.2"]
    c_ch = ["Gm", "Dm", "Gm", "A", "Gm", "Dm", "E", "A"]
    c_mel = ["G4.2 Bb4.2 D5.2 G5.2", "F5.2 E5 D5 A4.4", "G4.2 Bb4.2 D5.2 G5 A5", "A5.4 G5.2 E5.2",
             "Bb5.2 A5.2 G5.2 D5.2", "F5.2 E5.2 D5.2 F5.2", "E5.2 G#5.2 B5.2 D6.2", "C#6.4 A5.2 E5.2"]
    plan = [(0, a_ch, a_mel), (8, a_ch, a_mel[:7] + [a_end]), (16, b_ch, b_mel), (24, c_ch, c_mel)]
    for bar, chords, mel in plan:
        for i, m in enumerate(mel):
            song.melody(lead, m, bar + i, 0.2)
        song.pattern(bass, chords, bar, "1.1.5.1.8.1.5.1.", 0.3, 2, 0.7, 0.5)
        song.pattern(arp, chords, bar, "1358135813581358", 0.07, 4, 0.8, 0.5)
        if bar >= 8:
            for i, m in enumerate(mel):
                song.melody(harm, m, bar + i, 0.06, 0.9, -12)
        song.drums(["k.h.s.h.k.hks.h.", "k.h.s.h.k.h.s.hs"], bar, 8, 0.9)
    return song.signal()


def boss_song():
    """The boss fights: fast, tense, E minor over a hammering bass."""
    song = Song(168, 32)
    lead = _lead("square", 0.5, 3500, vib=0.008)
    lead2 = _lead("pulse", 0.25, 3000)
    bass = _bass("saw", 900)
    a_ch = ["Em", "Em", "C", "D", "Em", "Em", "C", "B"]
    a_mel = ["E5 E5 r E5 G5.2 F#5.2", "E5.2 B4.2 D5.2 E5.2", "G5 G5 r G5 A5.2 G5.2", "F#5.2 D5.2 A4.2 D5.2",
             "E5 E5 r E5 B5.2 A5.2", "G5.2 F#5.2 E5.2 G5.2", "C6.2 B5.2 A5.2 G5.2", "F#5.4 D#5.4"]
    b_ch = ["Am", "Em", "Am", "B", "C", "D", "B", "B"]
    b_mel = ["A5.2 C6.2 B5.2 A5.2", "G5.2 B5.2 E5.4", "A5 B5 C6.2 D6.2 C6.2", "B5.6 A5 G5",
             "G5.2 E5.2 C5.2 E5.2", "F#5.2 A5.2 D6.2 C6.2", "B5.2 A5.2 G5.2 F#5.2", "D#5.2 F#5.2 B5.4"]
    plan = [(0, a_ch, a_mel, lead), (8, a_ch, a_mel, lead2), (16, b_ch, b_mel, lead), (24, b_ch, b_mel, lead2)]
    for bar, chords, mel, inst in plan:
        for i, m in enumerate(mel):
            song.melody(inst, m, bar + i, 0.2)
            if inst is lead2:
                song.melody(lead, m, bar + i, 0.08, 0.9, -12)
        song.pattern(bass, chords, bar, "1818181818181818", 0.2, 2, 0.6, 0.5)
        song.drums(["x.hhs.hhx.xhs.hh", "x.hhs.hhx.xhs.so"], bar, 8, 0.9)
    return song.signal()


def factory_song():
    """The machine halls: a clockwork ostinato with clanks, A minor."""
    song = Song(116, 24)
    lead = _pluck("square", 0.5, 3000, 0.12)
    bell = _bell()
    seq = _pluck("square", 0.25, 2000, 0.04)
    bass = _bass("square", 700)
    a_ch = ["Am", "Am", "F", "G", "Am", "Am", "Dm", "E"]
    a_mel = ["r.2 A5 r G5 r E5.2", "r.2 A5 r C6 r B5.2", "r.2 A5 r G5 r F5.2", "G5 r B5 r D6.2 r.2",
             "r.2 E6 r D6 r C6.2", "B5 r A5 r E5.2 r.2", "F5 F5 A5 A5 D6.2 C6.2", "B5.2 G#5.2 E5.4"]
    b_ch = ["F", "G", "Em", "Am", "F", "G", "Dm", "E"]
    b_mel = ["C6.4 A5.4", "B5.4 D6.4", "E6.4 B5.4", "C6.6 r.2", "A5.4 C6.4", "D6.4 B5.4", "A5.4 F5.4",
             "G#5.6 r.2"]
    plan = [(0, a_ch, a_mel, lead), (8, b_ch, b_mel, bell), (16, a_ch, a_mel, lead)]
    for bar, chords, mel, inst in plan:
        for i, m in enumerate(mel):
            song.melody(inst, m, bar + i, 0.22 if inst is lead else 0.3)
        song.pattern(seq, chords, bar, "1538353815383538", 0.08, 4, 0.7, 0.5)
        song.pattern(bass, chords, bar, "1..1..1.1..1..5.", 0.18, 2, 0.6, 0.5)
        song.drums(["k.c.tkc.k.c.tkcc", "k.c.tkc.k.ctk.c."], bar, 8, 0.8)
    return song.signal()


def calm_song():
    """A quiet walk: bells and a soft bass in C major."""
    song = Song(92, 16)
    bell = _bell()
    bass = _bass("tri", 1200)
    pad = _pad(900)
    a_ch = ["C", "G", "Am", "Em", "F", "C", "Dm", "G"]
    a_mel = ["E5.3 D5 C5.2 G4.2", "D5.4 B4.2 G4.2", "C5.3 B4 A4.2 E5.2", "G5.4 E5.4",
             "A5.3 G5 F5.2 C5.2", "E5.3 D5 C5.2 E5.2", "F5.2 E5.2 D5.2 A4.2", "B4.4 D5.4"]
    b_ch = ["C", "E7", "Am", "C7", "F", "G", "C", "G"]
    b_mel = ["G5.3 E5 C6.2 G5.2", "G#5.4 B5.2 D6.2", "C6.3 B5 A5.2 E5.2", "G5.2 A5.2 Bb5.4",
             "A5.3 G5 F5.2 A5.2", "G5.2 F5.2 E5.2 D5.2", "C5.4 E5.2 G5.2", "D5.4 r.4"]
    for bar, chords, mel in ((0, a_ch, a_mel), (8, b_ch, b_mel)):
        for i, m in enumerate(mel):
            song.melody(bell, m, bar + i, 0.3)
        song.pattern(bass, chords, bar, "1---5---8---5---", 0.26, 2, 0.9, 0.5)
        song.block(pad, chords, bar, 0.035, 4)
        song.drums(["....t.......t...", "....t.......t.t."], bar, 8, 0.6)
    return song.signal()


def last_boss_song():
    """The final battle: driving C minor with a harmonic-minor edge."""
    song = Song(176, 32)
    lead = _lead("saw", 0.5, 2800, vib=0.01)
    harm = _lead("square", 0.5, 2400)
    bass = _bass("saw", 800)
    stab = _pluck("square", 0.5, 2000, 0.05)
    a_ch = ["Cm", "Cm", "Ab", "Bb", "Cm", "Cm", "Ab", "G"]
    a_mel = ["C5.2 Eb5.2 G5.2 C6.2", "B5.2 C6 D6 Eb6.2 D6.2", "C6.2 Ab5.2 Eb5.2 Ab5.2", "D6.3 C6 Bb5.2 F5.2",
             "G5.2 C6.2 Eb6.2 G6.2", "F6.2 Eb6.2 D6.2 C6.2", "Eb6.2 D6.2 C6.2 Ab5.2", "B5.4 G5.2 D5.2"]
    b_ch = ["Fm", "Cm", "Fm", "G", "Ab", "Eb", "F", "G"]
    b_mel = ["Ab5.3 G5 F5.2 C5.2", "Eb5.3 D5 C5.2 G5.2", "Ab5.2 C6.2 F6.2 Eb6.2", "D6.4 B5.4",
             "C6.2 Eb6.2 Ab6.2 G6.2", "G6.3 F6 Eb6.2 Bb5.2", "A5.2 C6.2 F6.2 Eb6.2", "D6.2 B5.2 G5.2 F5.2"]
    plan = [(0, a_ch, a_mel), (8, b_ch, b_mel), (16, a_ch, a_mel), (24, b_ch, b_mel)]
    for bar, chords, mel in plan:
        for i, m in enumerate(mel):
            song.melody(lead, m, bar + i, 0.16)
            if bar >= 16:
                song.melody(harm, m, bar + i, 0.07, 0.9, -5)
        song.pattern(bass, chords, bar, "1818181818181818", 0.2, 2, 0.6, 0.5)
        song.pattern(stab, chords, bar, "1..1..1.........", 0.08, 4, 0.7, 0.5)
        song.pattern(stab, chords, bar, "3..3..3.........", 0.06, 4, 0.7, 0.5)
        song.drums(["xkhks.hkx.hks.hh", "xkhks.hkx.hks.ss"], bar, 8, 0.9)
    return song.signal()


def train_song():
    """The train: a chugging rhythm under a cheerful A major tune."""
    song = Song(132, 24)
    lead = _lead("pulse", 0.25, 3200, vib=0.006)
    bass = _bass("tri")
    comp = _pluck("square", 0.5, 1800, 0.06)
    a_ch = ["A", "A", "D", "A", "F#m", "D", "E", "E"]
    a_mel = ["E5.2 A5.2 C#6.3 B5", "A5.2 E5.2 C#5.4", "D5.2 F#5.2 A5.3 F#5", "E5.6 r.2",
             "F#5.2 A5.2 C#6.2 A5.2", "B5.2 A5.2 F#5.2 D5.2", "E5.2 G#5.2 B5.2 D6.2", "C#6.2 B5.2 G#5.2 E5.2"]
    b_ch = ["D", "E", "C#m", "F#m", "D", "E", "A", "A"]
    b_mel = ["F#5.3 E5 D5.2 F#5.2", "G#5.3 F#5 E5.2 G#5.2", "E5.2 G#5.2 C#6.2 B5.2", "A5.6 r.2",
             "F#5.2 A5.2 D6.2 C#6.2", "B5.2 G#5.2 E5.2 B5.2", "A5.2 C#6.2 E6.2 C#6.2", "A5.4 r.4"]
    for bar, chords, mel in ((0, a_ch, a_mel), (8, b_ch, b_mel), (16, a_ch, a_mel)):
        for i, m in enumerate(mel):
            song.melody(lead, m, bar + i, 0.22)
        song.pattern(bass, chords, bar, "1.5.1.5.1.5.1.5.", 0.26, 2, 0.7, 0.5)
        song.pattern(comp, chords, bar, ".3.3.3.3.3.3.3.3", 0.06, 4, 0.6, 0.5)
        song.drums(["ktttstttktttsttt", "ktttstttktktsttt"], bar, 8, 0.85)
    # The whistle at the top of the loop.
    whistle = s.envelope(s.add(s.vibrato(740, 0.7, "tri", 0.004, 6), s.vibrato(932, 0.7, "tri", 0.004, 6)),
                         0.05, 0.1, 0.8, 0.2)
    song.track.put(whistle, 0.0, 0.12)
    return song.signal()


SONGS = [
    ("ヴァルハラの旅路.mp3", stage_song),
    ("Quick_pipes.mp3", boss_song),
    ("ロボット製造ライン.mp3", factory_song),
    ("夢いっぱいをもう一度.mp3", calm_song),
    ("sentoboss02.mp3", last_boss_song),
    ("train02_4loop.mp3", train_song),
]


def _writer(name, make):
    def write(out_dir):
        s.write_mp3(make(), os.path.join(out_dir, name), bitrate=56)
    return write


TASKS = [(f"music {name}", _writer(name, make)) for name, make in SONGS]
