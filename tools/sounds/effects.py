"""The sound effects: interface, jingles, crowd, shots and impacts."""
import numpy as np

import synth as s

# The loudness of each family, in dB below full scale. Dozens of shots overlap, so they sit far below the rest.
JINGLE, INTERFACE, BLAST, TICK, SHOT, IMPACT = -15, -19, -20, -26, -28, -31


def run(instrument, notes, step, last):
    """Notes `step` apart, the final one held for `last`."""
    names = notes.split()
    lengths = [step] * (len(names) - 1) + [last]
    return s.mix(*[(i * step, instrument(s.midi(name), lengths[i])) for i, name in enumerate(names)])


def in_room(sound, amount=0.3):
    return s.reverb(np.pad(sound, (0, int(0.7 * s.RATE))), amount)


def chirp(start, end, length, partials=(1, 0.3, 0.15)):
    return s.tone(s.glide(start, end, length), length, partials) * s.decay(length, length / 4)


def whoosh(length, low, high):
    return s.noise(length, low, high) * np.sin(np.pi * s.times(length) / length) ** 2


def clack(pitch):
    ring = sum(s.tone(pitch * ratio, 0.07) for ratio in (1, 1.58, 2.31)) * s.decay(0.07, 0.009, 0.001)
    return s.hiss(0.07, pitch, 6000, pitch) + 0.25 * ring + 0.6 * s.thump(pitch / 2, 170, 0.07)


def pop(pitch, length, grit):
    """A toy gun: a falling chirp over a puff of air."""
    return chirp(pitch, pitch / 4, length) + grit * s.hiss(length, pitch / 2, pitch * 4, pitch)


def boom(pitch, length):
    rumble = 1.4 * s.hiss(length, 60, pitch * 5, pitch) + s.thump(pitch * 1.6, 52, length)
    return np.tanh(1.5 * s.mix((0, rumble), (0, 0.5 * s.hiss(length / 3, 600, 3000))))


def fanfare():
    chord = [(0.39, 0.4 * s.brass(s.midi(name), 0.7)) for name in ("C3", "G3", "E4", "G4")]
    return in_room(s.mix((0, run(s.brass, "G4 C5 E5 G5", 0.13, 0.7)), *chord, (0, 0.5 * s.snare()),
                         (0.39, s.kick()), (0.39, 0.35 * s.cymbal()), (0.6, 0.3 * run(s.bell, "C6 E6 G6 C7", 0.06, 0.2))))


def crowd(seed, length, contour, formants):
    """Two dozen voices on one vowel. `contour` is their pitch over time, as ratios."""
    random = np.random.RandomState(seed)
    voices = []
    for _ in range(24):
        held = length * random.uniform(0.7, 1)
        t = s.times(held)
        pitch = random.uniform(140, 380) * np.interp(t, np.linspace(0, held, len(contour)), contour)
        pitch *= 1 + 0.015 * np.sin(2 * np.pi * random.uniform(4, 7) * t)
        voices.append((random.uniform(0, 0.15), s.tone(pitch, held, s.SAW[:12]) * s.sustain(held, 0.15, held / 2)))
    throats = s.mix(*voices)
    vowel = sum(s.band(throats, 0.85 * f, 1.15 * f) for f in formants)
    return vowel / np.abs(vowel).max()


def applause(seed, tune):
    random = np.random.RandomState(seed)
    claps = []
    for i in range(220):
        start, pitch = random.triangular(0, 0.4, 2.4), random.uniform(700, 1900)
        claps.append((start, random.uniform(0.12, 0.35) * (1 - start / 3) * s.hiss(0.05, pitch, pitch * 2, i)))
    cheer = crowd(seed, 1.7, (1, 1.35, 1.4, 1.3, 1.1), (750, 1500))
    return in_room(s.mix(*claps, (0.05, 0.5 * cheer), (0, 0.35 * run(s.brass, tune, 0.11, 0.6))))


def groan(seed, tune):
    voices = crowd(seed, 1.6, (1.1, 1.25, 1.05, 0.85, 0.7), (350, 700))
    return in_room(s.mix((0, voices), (0.1, 0.3 * run(s.brass, tune, 0.26, 0.7))))


def effects():
    """Maps each name to its samples and its loudness."""
    return {
        "sfx_intro": (fanfare(), JINGLE),
        "sfx_unlock": (in_room(run(s.bell, "C5 E5 G5 C6 E6 G6 C7", 0.055, 0.3)), JINGLE),
        "sfx_crowd_applause_01": (applause(1, "C5 E5 G5 C6"), JINGLE),
        "sfx_crowd_applause_02": (applause(2, "G4 G4 C5 E5 G5"), JINGLE),
        "sfx_crowd_applause_03": (applause(3, "E5 D5 E5 G5 A5 C6"), JINGLE),
        "sfx_crowd_oohs_01": (groan(4, "G4 F#4 F4 E4"), JINGLE),
        "sfx_crowd_oohs_02": (groan(5, "G4 Eb4 C4"), JINGLE),
        "sfx_crowd_oohs_03": (groan(6, "F4 Eb4 D4 C4"), JINGLE),
        "sfx_click": (s.mix((0, chirp(520, 1300, 0.07)), (0, 0.25 * s.hiss(0.02, 2000, 6000))), INTERFACE - 3),
        "sfx_popup": (s.mix((0, 0.5 * whoosh(0.16, 700, 2500)), (0.09, chirp(330, 880, 0.13))), INTERFACE - 3),
        "sfx_notice": (in_room(run(s.bell, "G5 C6", 0.09, 0.1), 0.2), INTERFACE),
        "sfx_error": (run(s.reed, "Eb4 A3", 0.13, 0.24), INTERFACE),
        "sfx_timer_0": (s.marimba(s.midi("G5"), 0), INTERFACE),
        "sfx_timer_1": (s.marimba(s.midi("C6"), 0), INTERFACE),
        # The count-down names its tick by the remainder of the seconds left, which is -1 as time runs out.
        "sfx_timer_-1": (run(s.marimba, "G5 C5", 0.1, 0.1), INTERFACE),
        "sfx_score_loop": (chirp(1500, 1700, 0.045), TICK),
        "sfx_score_stop": (in_room(run(s.bell, "G6 E6 C7", 0.05, 0.1), 0.2), INTERFACE),
        "ReloadAug": (s.mix((0, 0.6 * clack(1500)), (0.06, 0.2 * whoosh(0.14, 1500, 4000)), (0.22, clack(900)),
                            (0.42, 0.7 * clack(1900)), (0.5, clack(1200))), INTERFACE - 3),
        "ReloadAkm": (s.mix((0, 0.8 * clack(1000)), (0.03, 0.25 * whoosh(0.1, 1200, 3500)), (0.14, clack(1400)),
                            (0.16, 0.25 * run(s.bell, "C6 G6", 0.06, 0))), INTERFACE),
        "sfx_shot_pistol": (pop(1100, 0.09, 0.5), SHOT),
        "sfx_shot_rifle": (pop(800, 0.1, 0.9), SHOT),
        "sfx_shot_uzi": (pop(1500, 0.055, 0.6), SHOT - 2),
        "sfx_shot_shotgun": (s.mix((0, pop(420, 0.2, 1.6)), (0, 0.6 * s.hiss(0.1, 1200, 4000))), SHOT + 3),
        "sfx_shot_sniper": (s.mix((0, pop(2200, 0.22, 0.4)), (0, s.thump(320, 100, 0.14))), SHOT + 3),
        "sfx_shot_rpg": (s.mix((0, s.thump(300, 90, 0.14)), (0.01, 0.7 * whoosh(0.32, 500, 2200))), SHOT + 3),
        "sfx_shot_mortar": (s.mix((0, chirp(140, 380, 0.17)), (0, 0.5 * s.hiss(0.1, 200, 1200))), SHOT + 3),
        "sfx_shot_grenade": (s.mix((0, 0.4 * clack(2000)), (0.02, 0.5 * whoosh(0.18, 400, 1400))), SHOT),
        "sfx_impact_pistol": (pop(620, 0.05, 0.5), IMPACT),
        "sfx_impact_rifle": (pop(520, 0.06, 0.8), IMPACT),
        "sfx_impact_uzi": (pop(780, 0.04, 0.6), IMPACT - 2),
        "sfx_impact_shotgun": (s.mix((0, pop(460, 0.06, 1.2)), (0.025, 0.6 * pop(600, 0.05, 1.2))), IMPACT),
        "sfx_impact_sniper": (s.mix((0, pop(400, 0.11, 0.8)), (0, 0.4 * clack(1700))), IMPACT + 4),
        "sfx_impact_rpg": (boom(170, 0.55), BLAST),
        "sfx_impact_mortar": (boom(130, 0.65), BLAST),
        "sfx_impact_grenade": (boom(220, 0.42), BLAST),
    }
