"""The music loops. A bar is eight eighth notes: a name starts a note, "-" holds it, "." rests."""
from dataclasses import dataclass
from typing import Callable

import numpy as np

import synth as s


@dataclass
class Song:
    tempo: int
    swing: float  # How late the off-beats come, as a share of an eighth note.
    leads: tuple[Callable, Callable]  # The verse's instrument and the chorus's.
    verse: str  # Eight bars, one a line: "chord: notes".
    chorus: str
    bass: str  # Semitones above the chord's root.
    strum: str
    kick: str  # Drums are written in sixteenths.
    snare: str


SONGS = {
    "toy_parade": Song(
        tempo=126, swing=0.12, leads=(s.whistle, s.brass),
        verse="""C:  G4 C5 E5 G5 -  E5 G5 .
                 Am: A5 -  G5 E5 -  .  C5 D5
                 F:  F5 F5 .  A5 -  F5 E5 C5
                 G:  D5 -  -  .  G4 A4 B4 .
                 C:  G4 C5 E5 G5 -  E5 G5 .
                 Am: A5 -  C6 A5 -  .  G5 E5
                 G:  D5 D5 .  G5 -  F5 E5 D5
                 C:  C5 -  -  .  .  C5 D5 E5""",
        chorus="""F:  A5 -  -  A5 -  G5 F5 .
                  G:  G5 -  -  D5 -  .  E5 F5
                  Em: G5 -  -  G5 -  F5 E5 D5
                  Am: E5 -  C5 -  -  .  C5 E5
                  F:  A5 -  -  A5 -  G5 A5 C6
                  G:  B5 -  G5 -  D5 .  A5 B5
                  C:  C6 -  G5 E5 G5 -  C6 .
                  G:  B5 .  G5 .  D5 .  .  .""",
        bass="0 . 7 . 0 12 7 .", strum=".x.x.x.x", kick="x.......x.x.....", snare="....x.......x..x"),
    "dune_dash": Song(
        tempo=138, swing=0, leads=(s.reed, s.brass),
        verse="""Dm: D5 .  D5 F5 -  D5 A5 -
                 Dm: G5 F5 E5 F5 D5 -  .  A4
                 Bb: D5 .  D5 F5 -  D5 Bb5 -
                 C:  A5 G5 F5 G5 E5 -  .  C5
                 Dm: D5 .  D5 F5 -  D5 A5 -
                 F:  C6 -  A5 F5 -  G5 A5 .
                 Gm: Bb5 - A5 G5 -  F5 E5 D5
                 A:  E5 -  C#5 - A4 .  .  .""",
        chorus="""Bb: F5 -  -  Bb5 - -  A5 G5
                  F:  A5 -  -  F5 -  -  C5 .
                  C:  E5 -  -  G5 -  -  F5 E5
                  Dm: F5 -  E5 -  D5 .  D5 E5
                  Bb: F5 -  -  Bb5 - -  C6 D6
                  F:  C6 -  -  A5 -  -  F5 .
                  Gm: G5 -  Bb5 - A5 -  G5 F5
                  A:  E5 .  A5 .  A5 -  -  .""",
        bass="0 0 12 0 . 0 7 12", strum="x..x..x.", kick="x...x...x...x...", snare="....x.......x..."),
    "bolt_boogie": Song(
        tempo=116, swing=0.25, leads=(s.marimba, s.reed),
        verse="""G:  B4 D5 .  G5 .  D5 E5 D5
                 Em: G5 .  E5 .  B4 -  .  .
                 C:  C5 E5 .  G5 .  E5 A5 G5
                 D:  F#5 . D5 .  A4 -  .  A4
                 G:  B4 D5 .  G5 .  D5 E5 D5
                 Em: B5 .  G5 .  E5 G5 A5 B5
                 D:  A5 .  F#5 D5 . E5 F#5 A5
                 G:  G5 -  .  D5 G5 .  .  .""",
        chorus="""C:  .  E5 G5 E5 A5 -  G5 .
                  D:  .  F#5 A5 F#5 B5 - A5 .
                  Bm: B5 -  A5 F#5 - D5 E5 F#5
                  Em: G5 -  E5 -  -  .  .  .
                  C:  .  E5 G5 E5 A5 -  G5 .
                  Am: C6 -  B5 A5 -  E5 G5 .
                  D:  A5 A5 .  A5 B5 A5 F#5 E5
                  D:  D5 -  -  .  D5 C5 A4 .""",
        bass="0 - . 0 7 . 12 7", strum=".x..x.xx", kick="x.....x...x.....", snare="....x.......x..."),
}


class Loop:
    """A stereo tape joined end to end: what rings past the last bar sounds in the first."""

    def __init__(self, song, bars):
        self.eighth = 30 / song.tempo
        self.swing = song.swing
        self.samples = np.zeros((2, round(bars * 8 * self.eighth * s.RATE)))

    def add(self, step, sound, level, pan=0):
        swung = step + self.swing * (1 - abs(step % 2 - 1))
        places = (round(swung * self.eighth * s.RATE) + np.arange(len(sound))) % self.samples.shape[1]
        self.samples[:, places] += level * np.outer((1 - pan, 1 + pan), sound)


def notes(bar):
    """Yields the step, name and number of steps of each note."""
    words = bar.split() + ["."]
    for step, word in enumerate(words):
        if word not in ("-", "."):
            yield step, word, next(n for n in range(1, 9) if words[step + n] != "-")


def hits(pattern):
    return [i * 8 / len(pattern) for i, mark in enumerate(pattern) if mark == "x"]


def play_chord(loop, song, start, chord, full):
    root = s.midi(chord.rstrip("m") + "2")
    triad = sorted(55 + (root + n - 55) % 12 for n in (0, 3 if chord.endswith("m") else 4, 7))
    for step, interval, steps in notes(song.bass):
        loop.add(start + step, s.bass(33 + (root - 33) % 12 + int(interval), steps * loop.eighth * 0.9), 0.36)
    for string, note in enumerate(triad):
        loop.add(start, s.pad(note, 8.5 * loop.eighth), 0.07 if full else 0.035, 0.5 * (string - 1))
        for step in hits(song.strum):
            loop.add(start + step + 0.03 * string, s.pluck(note, loop.eighth), 0.14, -0.4)
    if full:
        for step in range(8):
            loop.add(start + step, s.marimba(triad[step % 3] + 12, 0), 0.08, 0.5)


def play_drums(loop, song, start, bar, full):
    for step in hits(song.kick):
        loop.add(start + step, s.kick(), 0.6)
    for step in hits("....x...x.x.xxxx" if bar == 7 else song.snare):
        loop.add(start + step, s.snare(), 0.34 if step % 2 == 0 else 0.18)
    for step in range(8):
        loop.add(start + step, s.hat(0.2 if full and step % 2 else 0.07), 0.13 if step % 2 else 0.08, 0.3)
    if bar == 0:
        loop.add(start, s.cymbal(), 0.16, -0.3)


def render(song):
    """Verse and chorus twice; the second time the leads swap and a bell doubles the tune."""
    loop = Loop(song, 32)
    for section, score in enumerate((song.verse, song.chorus) * 2):
        full, repeat = section % 2, section // 2
        for bar, line in enumerate(score.splitlines()):
            start = (section * 8 + bar) * 8
            chord, tune = line.strip().split(":")
            play_chord(loop, song, start, chord, full)
            play_drums(loop, song, start, bar, full)
            for step, name, steps in notes(tune):
                sound = song.leads[full ^ repeat](s.midi(name), steps * loop.eighth * 0.92)
                loop.add(start + step, sound, 0.33)
                loop.add(start + step + 2, sound, 0.04, 0.7)
                if repeat:
                    loop.add(start + step, s.bell(s.midi(name) + 12, 0), 0.07, -0.3)
    return np.array([s.reverb(side, 0.16, seed) for seed, side in enumerate(loop.samples)])
