"""The seventeen effect sounds, each synthesised from a short recipe."""

import os

from . import synth as s
from .synth import RATE


def _notes(names, step, length, wave="tri", level=0.5, half_life=0.12):
    """A quick arpeggio: each note starts `step` seconds after the previous one."""
    total = step * (len(names) - 1) + length
    out = s.silence(total)
    for i, name in enumerate(names):
        tone = s.decay_env(s.osc(wave, s.freq_of(s.note_number(name)), length), half_life)
        start = int(i * step * RATE)
        for j, v in enumerate(tone):
            out[start + j] += v * level
    return out


def death():
    """The player's death: a falling, sparkling arpeggio."""
    tones = _notes(["C6", "G5", "E5", "C5", "G4", "E4"], 0.1, 0.45, "tri", 0.45, 0.15)
    sparkle = s.decay_env(s.highpass(s.noise(1.0, 11), 4000), 0.2)
    return s.normalise(s.add(tones, s.gain(sparkle, 0.15)), 0.8)


def fall_death():
    """A fall out of the map: a long whistle sliding down."""
    sig = s.osc("tri", 1400, 1.1, glide_to=140)
    return s.normalise(s.envelope(sig, 0.01, 0.1, 0.8, 0.3), 0.6)


def stage_clear():
    """The clear fanfare: a quick rising figure and a held major chord."""
    run = _notes(["C5", "E5", "G5"], 0.11, 0.13, "square", 0.28, 0.2)
    chord = s.silence(1.3)
    for name in ("C5", "E5", "G5", "C6"):
        wave = "square" if name == "C6" else "tri"
        tone = s.envelope(s.vibrato(s.freq_of(s.note_number(name)), 1.3, wave, 0.006, 5),
                          0.01, 0.2, 0.75, 0.5)
        chord = s.add(chord, s.gain(tone, 0.22 if wave == "tri" else 0.12))
    bass = s.envelope(s.osc("tri", s.freq_of(s.note_number("C3")), 1.3), 0.01, 0.2, 0.7, 0.5)
    chord = s.add(chord, s.gain(bass, 0.3))
    return s.normalise(s.lowpass(s.concat(run, chord), 5000), 0.8)


def saved():
    """The save chime: two bell notes."""
    a = s.decay_env(s.add(s.osc("sine", 1318.5, 0.7), s.gain(s.osc("sine", 2637, 0.7), 0.3)), 0.12)
    b = s.decay_env(s.add(s.osc("sine", 1975.5, 0.6), s.gain(s.osc("sine", 3951, 0.6), 0.3)), 0.15)
    out = s.silence(0.85)
    for j, v in enumerate(a):
        out[j] += v * 0.5
    start = int(0.13 * RATE)
    for j, v in enumerate(b):
        out[start + j] += v * 0.5
    return s.normalise(out, 0.75)


def enemy_hit():
    """A blow landing: a low thump with a burst of noise."""
    thump = s.decay_env(s.osc("sine", 190, 0.2, glide_to=55), 0.05)
    crack = s.decay_env(s.lowpass(s.noise(0.12, 3), 2500), 0.02)
    return s.normalise(s.add(thump, s.gain(crack, 0.8)), 0.9)


def fire():
    """Flames catching: rumbling noise that opens up, with crackles."""
    base = s.noise(0.8, 5)
    n = len(base)
    swept = []
    y = 0.0
    for i, v in enumerate(base):
        a = 0.02 + 0.25 * min(1.0, i / (0.25 * RATE))
        y += a * (v - y)
        swept.append(y)
    body = s.envelope(swept, 0.03, 0.2, 0.6, 0.35)
    crackle = [0.0] * n
    r = s.random.Random(9)
    for _ in range(28):
        at = r.randrange(0, n - 200)
        for j in range(60):
            crackle[at + j] += r.uniform(-1, 1) * (1 - j / 60)
    return s.normalise(s.add(s.gain(body, 1.6), s.gain(crackle, 0.35)), 0.85)


def ice():
    """Ice forming: a glassy cluster of high tones and tiny ticks."""
    out = s.silence(0.7)
    for f, lvl, hl in ((2489, 0.35, 0.16), (3322, 0.3, 0.12), (4186, 0.25, 0.09), (1661, 0.25, 0.2)):
        out = s.add(out, s.gain(s.decay_env(s.osc("sine", f, 0.7), hl), lvl))
    r = s.random.Random(4)
    for _ in range(9):
        at = r.randrange(0, int(0.5 * RATE))
        tick = s.decay_env(s.osc("sine", r.choice((5274, 6272, 7040)), 0.05), 0.01)
        for j, v in enumerate(tick):
            out[at + j] += v * 0.2
    return s.normalise(out, 0.8)


def hurt():
    """The hero's squeak when hurt: two quick falling chirps."""
    chirp = s.envelope(s.osc("square", 1500, 0.09, glide_to=700, duty=0.35), 0.003, 0.02, 0.8, 0.02)
    chirp = s.lowpass(chirp, 4000)
    return s.normalise(s.concat(chirp, s.silence(0.02), s.gain(chirp, 0.8)), 0.45)


def claw():
    """The claw's swish: a breath of noise sweeping up."""
    base = s.noise(0.17, 2)
    out = []
    lo = hi = 0.0
    for i, v in enumerate(base):
        t = i / len(base)
        a = 0.08 + 0.5 * t
        lo += a * (v - lo)
        hi += 0.05 * (lo - hi)
        out.append(lo - hi)
    return s.normalise(s.envelope(out, 0.02, 0.05, 0.8, 0.08), 0.85)


def beam():
    """A beam firing: a buzzing saw sliding up."""
    sig = s.osc("saw", 180, 0.45, glide_to=900)
    buzz = s.osc("square", 60, 0.45)
    sig = [a * (0.75 + 0.25 * b) for a, b in zip(sig, buzz)]
    return s.normalise(s.envelope(s.lowpass(sig, 3500), 0.01, 0.1, 0.7, 0.2), 0.7)


def contact():
    """An animal's bite: a short growl and snap."""
    growl = s.envelope(s.osc("saw", 95, 0.25, glide_to=70), 0.005, 0.05, 0.6, 0.1)
    rough = s.lowpass(s.noise(0.25, 8), 900)
    snap = s.decay_env(s.highpass(s.noise(0.05, 12), 2000), 0.01)
    return s.normalise(s.add(s.add(s.lowpass(growl, 1200), s.gain(rough, 0.5)), s.gain(snap, 0.6)), 0.85)


def emitter():
    """A magic column opening: a rising triangle arpeggio."""
    return s.normalise(_notes(["C5", "E5", "G5", "C6", "E6", "G6"], 0.055, 0.2, "tri", 0.5, 0.08), 0.75)


def ding():
    """The counter sign: a bright bell."""
    sig = s.add(s.osc("sine", 1320, 0.4), s.gain(s.osc("sine", 2640, 0.4), 0.35))
    sig = s.add(sig, s.gain(s.osc("sine", 3960, 0.4), 0.12))
    return s.normalise(s.decay_env(sig, 0.08), 0.75)


def boing():
    """The launching counter: a springy slide upward."""
    count = int(0.4 * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        t = i / count
        f = 250 * (3.2 ** t) * (1 + 0.08 * s.math.sin(2 * s.math.pi * 18 * t))
        phase = (phase + f / RATE) % 1.0
        out.append(1.0 if phase < 0.5 else -1.0)
    return s.normalise(s.envelope(s.lowpass(out, 3000), 0.005, 0.1, 0.7, 0.15), 0.45)


def buzzer():
    """The beam counter: two alternating tones."""
    parts = []
    for k in range(4):
        f = 880 if k % 2 == 0 else 660
        parts.append(s.envelope(s.osc("square", f, 0.085, duty=0.3), 0.003, 0.01, 0.9, 0.01))
    return s.normalise(s.lowpass(s.concat(*parts), 3500), 0.38)


def explosion():
    """An explosion: a roar of low noise and a deep rumble, dying away."""
    roar = s.decay_env(s.lowpass(s.noise(1.0, 21), 900), 0.22)
    rumble = s.decay_env(s.osc("sine", 70, 1.0, glide_to=35), 0.3)
    crack = s.decay_env(s.noise(0.1, 22), 0.015)
    return s.normalise(s.add(s.add(s.gain(roar, 1.5), rumble), s.gain(crack, 0.5)), 0.9)


def hold():
    """The last boss's grip: a low, shuddering chord that rises."""
    a = s.osc("square", 130.8, 0.85, glide_to=196, duty=0.4)
    b = s.osc("square", 185.0, 0.85, glide_to=277, duty=0.4)
    trem = s.osc("sine", 14, 0.85)
    sig = [(x + y) * (0.6 + 0.4 * t) for x, y, t in zip(a, b, trem)]
    return s.normalise(s.envelope(s.lowpass(sig, 1800), 0.02, 0.2, 0.8, 0.25), 0.7)


SOUNDS = [
    ("se_zorvakeen_magical06.ogg", death),
    ("se_zorvakeen_magical08.ogg", fall_death),
    ("se/clear1.mp3", stage_clear),
    ("se/decide10.mp3", saved),
    ("se/se_battle01.ogg", enemy_hit),
    ("se/se_fire01.ogg", fire),
    ("se/se_ice05.ogg", ice),
    ("se/se_voice_bird02.ogg", hurt),
    ("se/sword2.wav", claw),
    ("se/se02.wav", beam),
    ("se/ookami.wav", contact),
    ("se/status5.wav", emitter),
    ("se/decide4.wav", ding),
    ("se/quiz1.wav", boing),
    ("se/quiz2.wav", buzzer),
    ("se/bigshot4.wav", explosion),
    ("se/status1.wav", hold),
]


def write(name, make, out_dir):
    sig = make()
    path = os.path.join(out_dir, name)
    if name.endswith(".wav"):
        s.write_wav(sig, path)
    elif name.endswith(".ogg"):
        s.write_ogg(sig, path)
    else:
        s.write_mp3(sig, path, bitrate=64)


def write_all(out_dir):
    for name, make in SOUNDS:
        write(name, make, out_dir)


TASKS = [("effect sounds", write_all)]
