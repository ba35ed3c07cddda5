"""Oscillators, filters and instruments. A sound is a numpy array of samples; times are in seconds."""
import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """The MIDI number of a note such as "C4", "F#5" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:-1]]


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def times(length):
    return np.arange(int(length * RATE)) / RATE


def decay(length, half_life, attack=0.002):
    """A struck envelope that starts and ends in silence."""
    return sustain(length, attack, min(0.03, length / 3)) * 0.5 ** (times(length) / half_life)


def sustain(length, attack, release):
    t = times(length)
    return np.minimum(1, t / attack) * np.minimum(1, (length - t) / release)


def tone(frequency, length, partials=(1,)):
    """Harmonics of `frequency`, which is one number or one for each sample."""
    frequency = np.broadcast_to(frequency, times(length).shape)
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    audible = partials[: max(1, int(0.4 * RATE / frequency.max()))]
    return sum(level * np.sin(phase * n) for n, level in enumerate(audible, 1) if level)


def glide(start, end, length):
    return start * (end / start) ** (times(length) / length)


def band(sound, low, high):
    """A gentle band-pass. It is circular, so it leaves no seam in a loop."""
    f = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4))
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(length, low, high, seed=0):
    sound = band(np.random.RandomState(seed).randn(len(times(length))), low, high)
    return sound / (3 * sound.std())


def mix(*parts):
    """Sums (start, sound) pairs."""
    out = np.zeros(max(int(start * RATE) + len(sound) for start, sound in parts))
    for start, sound in parts:
        out[int(start * RATE):][: len(sound)] += sound
    return out


def reverb(sound, amount, seed=1):
    """Adds a small room. The tail wraps round to the start: pad a one-shot with silence first."""
    response = noise(0.9, 300, 5000, seed) * decay(0.9, 0.11, attack=0.02)
    response /= np.linalg.norm(response)
    return sound + amount * np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(response, len(sound)), len(sound))


SAW = tuple(1 / n for n in range(1, 17))
SQUARE = tuple(n % 2 / n for n in range(1, 12))


def vibrato(note, length):
    t = times(length)
    return hertz(note) * (1 + 0.006 * np.minimum(1, t / 0.3) * np.sin(2 * np.pi * 5.5 * t))


def brass(note, length):
    pitch = vibrato(note, length) * (1 - 0.025 * decay(length, 0.015))
    voices = tone(pitch, length, SAW) + 0.5 * tone(pitch * 1.004, length, SAW)
    return 0.55 * band(voices, 120, 2600) * sustain(length, 0.015, 0.04) * (0.7 + 0.3 * decay(length, 0.1))


def reed(note, length):
    return 0.8 * band(tone(vibrato(note, length), length, SQUARE), 120, 3000) * decay(length, 0.6, 0.008)


def whistle(note, length):
    return 0.8 * tone(vibrato(note, length), length, (1, 0.22, 0.1)) * sustain(length, 0.02, 0.05)


def marimba(note, length):
    length += 0.25
    f = hertz(note)
    return tone(f, length) * decay(length, 0.11) + 0.4 * tone(f, length, (0, 0.3, 0, 1)) * decay(length, 0.025)


def bell(note, length):
    length += 0.4
    f = hertz(note)
    return tone(f, length, (0.8, 0.2)) * decay(length, 0.13) + 0.2 * tone(f * 2.76, length) * decay(length, 0.04)


def pluck(note, length):
    f = hertz(note)
    return 0.6 * tone(f, length, (1, 0.4)) * decay(length, 0.14) + 0.5 * tone(f, length, SAW) * decay(length, 0.04)


def pad(note, length):
    voices = sum(tone(hertz(note) * detune, length, SAW[:5]) for detune in (0.997, 1.003))
    return 0.4 * voices * sustain(length, 0.12, 0.2)


def bass(note, length):
    return tone(hertz(note), length, (1, 0.6, 0.35, 0.2, 0.1, 0.05)) * decay(length, 0.25, 0.005)


def thump(start, end, length):
    return tone(end + (start - end) * 0.5 ** (times(length) * 10 / length), length) * decay(length, length / 4)


def hiss(length, low, high, seed=0):
    return noise(length, low, high, seed) * decay(length, length / 6, 0.001)


def kick():
    return thump(190, 50, 0.2)


def snare():
    return hiss(0.2, 1000, 7000) + 0.45 * thump(300, 180, 0.2)


def hat(length=0.07):
    return hiss(length, 7000, 12000)


def cymbal():
    return hiss(1.4, 4000, 11000)
