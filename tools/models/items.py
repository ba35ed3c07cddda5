"""The coin, the pad that recruits wait on, and the treasure chest with its clips."""

import math

import numpy as np

from figure import AMBER, BLACK, GOLD, LEATHER, SKY, WHITE, WOOD, patch
from kit import box, darker, disc, dome, extrude, lathe, lighter, plate, rotation, save, star

CHEST_SKELETON = {"Base": (None, (0, 0, 0)), "Lid": ("Base", (0, 0.75, -0.5))}

# Clip: keys of (seconds, hop in metres, roll in degrees, the lid's opening in degrees).
CHEST_CLIPS = {
    "Idle": [(0, 0, 0, 0), (1.2, 0, 0, 0), (1.32, 0.12, 4, 12), (1.44, 0.04, -4, 2), (1.56, 0.08, 3, 8), (1.7, 0, 0, 0),
             (2, 0, 0, 0)],
    "Hit": [(0, 0, 0, 0), (0.06, 0.16, 8, 20), (0.14, 0.08, -6, 3), (0.22, 0.04, 3, 7), (0.3, 0, 0, 0)],
    "Open": [(0, 0, 0, 0), (0.08, 0.08, -6, 4), (0.16, 0.2, 6, 10), (0.3, 0.5, 0, 125), (0.45, 0, 0, 95),
             (0.55, 0.08, 0, 116),
             (0.65, 0, 0, 106), (0.8, 0, 0, 110)],
}


def coin():
    """Lies flat about its centre."""
    face = lathe([(0.3, 0), (0.28, 0.055), (0, 0.055)], [AMBER, GOLD], 10, 40) + disc(0.21, AMBER, 10).at(y=0.062)
    face += plate(star(0.18), lighter(GOLD, 0.5)).turn(x=-90).at(y=0.07)
    return face + face.turn(z=180)


def pickup_pad():
    rings = lathe([(0.95, 0), (0.88, 0.08), (0.74, 0.08), (0.7, 0.05), (0, 0.05)], [SKY, WHITE, SKY, "#3fa2f5"], 20, 25)
    cross = patch(0.9, 0.28, lighter(SKY, 0.6)).turn(x=-90).at(y=0.065)
    return rings + cross + cross.turn(y=90)


def chest():
    """Its lock faces +z."""
    def arch(radius, width, colour):
        outline = [(radius * math.cos(a), radius * 0.85 * math.sin(a)) for a in np.linspace(0, math.pi, 7)]
        return extrude(outline, width, colour).turn(y=90).at(y=0.75)

    base = box(1.52, 0.1, 1.04, GOLD).at(y=0.69) + box(1.52, 0.12, 1.04, AMBER).at(y=0.06)
    for row in range(3):
        base += box(1.44, 0.19, 0.96, darker(WOOD, 0.12 * (row % 2)), 0.025).at(y=0.2 + 0.18 * row)
    base += box(0.18, 0.6, 1.02, GOLD).at(0.5, 0.36).pair() + box(0.08, 0.09, 0.4, GOLD).at(0.76, 0.45).pair()
    base += patch(1.34, 0.86, LEATHER).turn(x=-90).at(y=0.745) + dome(0.42, AMBER, 8, 2).scale(1.5, 0.6, 1).at(y=0.74)
    for x, y, z, tilt in ((-0.36, 0.96, 0.08, 25), (0.02, 1.02, 0.1, -5), (0.38, 0.94, 0.04, -28),
                          (0.14, 0.98, -0.16, 0)):
        base += coin().keep(lambda x, y, z: y > 0).scale(0.62).turn(x=z * 150, z=tilt).at(x, y, z)

    lid = arch(0.5, 1.44, WOOD) + arch(0.54, 0.18, GOLD).at(x=0.5).pair() + box(1.52, 0.08, 1.04, GOLD).at(y=0.79)
    lid += patch(1.3, 0.84, LEATHER).turn(x=90).at(y=0.742) + box(0.34, 0.4, 0.12, GOLD, 0.04).at(0, 0.72, 0.55)
    lid += (disc(0.06, BLACK).turn(x=90).at(y=0.05) + patch(0.05, 0.14, BLACK).at(y=-0.03)).at(0, 0.72, 0.62)
    return base.bind(0) + lid.bind(1)


def chest_clip(keys):
    times, hops, rolls, lids = zip(*keys)
    return {"times": times, "translations": {"Base": [(0, hop, 0) for hop in hops]},
            "rotations": {"Base": [rotation(z=roll) for roll in rolls], "Lid": [rotation(x=-lid) for lid in lids]}}


def export():
    save("items/coin.glb", coin())
    save("items/pickup_pad.glb", pickup_pad())
    save("items/chest.glb", {"Body": chest()}, CHEST_SKELETON,
         {name: chest_clip(keys) for name, keys in CHEST_CLIPS.items()})
