"""The pictures on shop tiles, cards and the splash screen."""

from dataclasses import replace

import outfits as o
import toys as t
from clips import BRACED, CHEER, run
from figure import BLACK, BLUE, CRIMSON, GOLD, GREEN, NAVY, ORANGE, PALE, SKY, SLATE, STEEL, WHITE, Look, build
from kit import CONTENT, join
from portrait import render, write_png
from rig import Pose, posed
from weapons import WEAPONS

READY = Pose(chest=(-3, 10, 0), head=(-6, -8, 5), right=(0.3, 0.74, 0.4), left=(-0.16, 0.78, 0.5), grip=(-14, -72, 0),
             **BRACED)
SHOW_OFF = Pose(chest=(-4, 0, 3), head=(-6, 0, 6), right=(0.76, 0.92, 0.24), left=(-0.44, 0.68, 0.12),
                grip=(-62, 70, 0),
                left_leg=(0, 0, 10), right_leg=(0, 0, 10))
SHOULDERED = replace(SHOW_OFF, right=(0.78, 0.95, 0.2), grip=(-28, 62, 0))
CRADLED = replace(READY, right=(0.2, 0.64, 0.44), left=(-0.25, 0.72, 0.45))
LOBBING = replace(SHOW_OFF, right=(0.85, 1.25, 0.2), grip=(-15, 40, 0))

SKINS = [
    (t.LOOKS["Normal_0"], "pistol", SHOW_OFF),
    (Look("#5fae3e", "#3a6b34", "#5fae3e", GREEN, (t.helmet, o.leaves, t.brow_star, o.backpack), skin=t.TAN), "rifle",
     READY),
    (Look("#e6b566", "#8a5a33", "#b9763a", CRIMSON, (t.stetson, o.badge)), "shotgun", READY),
    (Look(PALE, STEEL, SKY, ORANGE, (t.helmet, t.goggles, o.pauldrons, o.tanks), skin=t.BROWN), "sniper", READY),
    (Look(SLATE, BLACK, "#8a4fe0", GOLD, (t.beret, t.shades, o.sash, o.pauldrons), skin=t.TAN), "uzi", SHOW_OFF),
    (Look(BLUE, NAVY, GOLD, CRIMSON, (t.helmet, t.crest, o.pauldrons, o.cape, o.badge), bulk=1.1), "rifle", SHOW_OFF),
]
CARDS = {"grenade": ("Special_Grenade", LOBBING), "mortar": ("Special_Mortar", SHOULDERED),
         "rifle": ("Special_Riffle", READY), "rpg": ("Special_RPG", CRADLED), "shotgun": ("Special_Shotgun", READY),
         "sniper": ("Special_Sniper", READY), "uzi": ("Special_Uzi", SHOW_OFF)}


def soldier(look, weapon, pose):
    return posed(build(t.body, look, polish=2), pose, WEAPONS[weapon](12))


def squad():
    """A wedge of five, charging the viewer."""
    leap = replace(CHEER, shift=(0, 0.5, 0), head=(-6, 0, 0), left_leg=(35, 70, 15), right_leg=(-10, 40, 15))
    members = [("Normal_0", "rifle", replace(READY, left_leg=(45, 35, 6), right_leg=(-20, 40, 6)), 0, 1.2, 0, 1.2),
               ("Special_RPG", "rpg", replace(SHOULDERED, grip=(-52, 45, 0)), 1.25, 0, 18, 1),
               ("Special_Shotgun", "shotgun", replace(run(0.2), grip=(-25, -50, 0), head=(-8, 10, 0)), -1.35, 0, -22,
                1),
               ("Special_Grenade", "grenade", leap, 0.85, -1.9, 8, 1),
               ("Special_Uzi", "uzi", leap, -0.95, -1.9, -12, 1)]
    return join(soldier(t.LOOKS[kind], weapon, pose).scale(size).turn(y=turn).at(x, max(0, -z * 0.3), z)
                for kind, weapon, pose, x, z, turn, size in members)


def export():
    def write(name, picture):
        write_png(CONTENT / "pictures" / "portraits" / f"{name}.png", picture)

    for number, skin in enumerate(SKINS, 1):
        write(f"skin_{number}", render(soldier(*skin), yaw=196, pitch=10))
    for weapon, (kind, pose) in CARDS.items():
        write(f"card_{weapon}", render(soldier(t.LOOKS[kind], weapon, pose), yaw=196, pitch=10))
    for weapon in ("pistol", *CARDS):
        tilt = 0 if weapon in ("mortar", "grenade") else -28
        write(f"weapon_{weapon}", render(WEAPONS[weapon](12).turn(x=tilt), yaw=-112, pitch=16, outline=0.016,
                                         margin=0.06))
    write("hero", render(squad(), 768, yaw=180, pitch=12, outline=0.006, margin=0.02))
