#!/usr/bin/python3
"""Writes every effect and music loop into content/resources, then decodes each file and checks its level."""
import subprocess
import sys
from pathlib import Path

import numpy as np

import effects
import music
from synth import RATE

RESOURCES = Path(__file__).resolve().parents[2] / "content" / "resources"
MUSIC_LOUDNESS = -15
CEILING = 0.8  # Leaves room for the encoder's overshoot.


def decibels(amplitude):
    return 20 * np.log10(amplitude)


def loudness(samples):
    """The RMS level of the loudest tenth of a second."""
    window = RATE // 10
    energy = np.cumsum(np.pad((samples ** 2).mean(axis=0), window))
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def without_silent_tail(sound):
    return sound[: np.flatnonzero(np.abs(sound) > 0.001 * np.abs(sound).max())[-1] + 1]


def export(path, samples, target):
    """Writes `samples`, one row a channel, at the target loudness. Tells whether the decoded file is sound."""
    samples = CEILING * np.tanh(samples * 10 ** ((target - loudness(samples)) / 20) / CEILING)
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(samples)}", f"--raw-rate={RATE}",
                    "--quality=3", "--serial=1", f"--output={path}", "-"],
                   input=np.round(samples.T * 32767).astype("<i2").tobytes(), check=True)
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True).stdout
    decoded = np.frombuffer(raw, "<i2").reshape(-1, len(samples)).T / 32768
    peak, level = decibels(np.abs(decoded).max()), loudness(decoded)
    good = peak < -1 and abs(level - target) < 1.5 and decoded.shape == samples.shape
    print(f"{path.stem:24}{decoded.shape[1] / RATE:6.2f} s  peak {peak:5.1f} dB  loudness {level:5.1f} dB",
          "" if good else "FAILED")
    return good


def main():
    results = [export(RESOURCES / "Sounds" / f"{name}.ogg", without_silent_tail(sound)[np.newaxis], level)
               for name, (sound, level) in effects.effects().items()]
    results += [export(RESOURCES / "tracks" / f"{name}.ogg", music.render(song), MUSIC_LOUDNESS)
                for name, song in music.SONGS.items()]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
