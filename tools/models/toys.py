"""The toy soldiers: their body, faces and hats, and the look of each unit kind."""

import math

import outfits as o
from figure import (AMBER, BLACK, BLUE, CROWD, CRIMSON, GOLD, LEATHER, NAVY, ORANGE, PALE, PINK, RED, SKY, SLATE, STEEL,
                    TEAL, TINY, WHITE, WINE, Look, patch, star_decal, stick, stick_on_top)
from kit import box, cylinder, darker, dome, extrude, lathe, lighter, mix, plate, polygons, rod, sphere, star, torus

HAIR = "#6b3d24"
TAN, BROWN = "#f0ae78", "#c98652"


def body(f):
    look, bulk = f.look, f.look.bulk
    profile = f.pick([(0.16, -0.37), (0.36, -0.29), (0.44, -0.1), (0.43, 0.13), (0.3, 0.32), (0, 0.4)],
                     [(0.26, -0.36), (0.45, -0.14), (0.42, 0.16), (0, 0.4)], [(0.3, -0.36), (0.47, -0.02), (0, 0.4)])
    f.skull = lathe(profile, look.skin, f.sides, 180)
    f.head(f.skull)
    f.head(sphere(0.095, look.skin, f.round(5, 4), f.round(3, 2)).scale(0.9, 1.1, 0.7).at(0.44, -0.08).pair(),
           detail=True)
    face(f)

    sides = f.round(10, 6)
    jacket = f.pick([(0.31, 0.68), (0.35, 0.88), (0.33, 1.1), (0.14, 1.22)], [(0.33, 0.64), (0.35, 1.08), (0.12, 1.22)])
    f.torso = lathe(jacket, look.main, sides, 180).scale(bulk, 1, 0.82 * bulk).fade(0.12)
    f.add("Chest", f.torso)
    collar = plate([(0.01, 1.1), (0.08, 0.99), (0.18, 1.1)], lighter(look.main, 0.5))
    f.add("Chest", stick(collar.pair(), f.torso, 1), detail=True)
    seat = f.pick(lathe([(0, 0.46), (0.3, 0.52), (0.33, 0.63), (0.33, 0.73)], [look.dark, look.dark, LEATHER], sides),
                  lathe([(0, 0.42), (0.33, 0.68)], look.dark, sides))
    f.add("Hips", seat.scale(bulk, 1, 0.82 * bulk))
    f.add("Hips", box(0.15, 0.12, 0.06, GOLD).at(0, 0.68, 0.26 * bulk), detail=True)

    sides = f.round(6, 4)
    sleeve = f.pick([(0.09, -0.33), (0.115, -0.26), (0.135, 0.03), (0, 0.13)], [(0.12, -0.32), (0.15, 0.02), (0, 0.13)])
    f.limbs("Arm", lathe(sleeve, look.main, sides, 180).scale(bulk, 1, bulk).at(0.4, 1.08))
    f.limbs("Forearm", rod((0.4, 0.84, 0), (0.4, 0.57, 0), 0.1 * bulk, look.main, sides, 0.125 * bulk, caps=False))
    if o.boxing_gloves not in look.gear:
        f.limbs("Forearm", f.ball(0.14 * bulk, look.skin).at(0.4, 0.5), detail=TINY)
    f.limbs("Thigh", rod((0.18, 0.62, 0), (0.18, 0.27, 0), 0.155, look.dark, sides, 0.13, caps=False))
    boot = mix(BLACK, LEATHER, 0.4)
    f.limbs("Shin", cylinder(0.14, 0.22, boot, sides).at(0.18, 0.12).keep(lambda x, y, z: y > 0.13), detail=True)
    crowd_boot = box(0.28, 0.3, 0.38, boot, taper=0.75).at(0.18, 0.15, 0.04)
    f.limbs("Shin", f.pick(box(0.28, 0.2, 0.42, boot, 0.06, 0.88).at(0.18, 0.1, 0.06), crowd_boot,
                           crowd_boot.keep(lambda x, y, z: y > 0.01)))


def face(f):
    mood = f.look.mood
    if mood == "angry":
        f.face(f.oval(0.21, 0.19, WHITE).at(0.17, -0.02).pair(), detail=True)
        f.face(f.oval(0.11, 0.14, BLACK).at(0.15, -0.025).pair(), 2)
        f.face(patch(0.26, 0.075, BLACK, f.pick(2, 1)).turn(z=22).at(0.16, 0.075).pair(), 3)
        f.face(plate([(-0.13, -0.265), (0.13, -0.265), (0.09, -0.17), (-0.09, -0.17)], WINE), detail=True)
        f.face(patch(0.17, 0.04, WHITE).at(0, -0.2), 2, detail=True)
        return
    f.face(f.oval(0.13, 0.2, BLACK).at(0.165, -0.03).pair())
    for x in (-0.145, 0.185):
        f.face(f.oval(0.055, 0.06, WHITE).at(x, 0.012), 2, detail=True)
    if mood == "keen":
        f.face(patch(0.15, 0.04, HAIR).turn(z=12).at(0.17, 0.11).pair(), detail=True)
    f.face(f.oval(0.11, 0.07, mix(f.look.skin, PINK, 0.7)).at(0.275, -0.16).pair(), 0.5, detail=True)
    depth = 0.08 if mood == "keen" else 0.105
    smile = [(0.1 * math.cos(i * math.pi / 4), -0.18 - depth * math.sin(i * math.pi / 4)) for i in range(5)]
    f.face(plate(smile, WINE), detail=True)
    f.face(patch(0.17, 0.022, WHITE).at(0, -0.191), 1.5, detail=True)


def wear(f, mesh, detail=False):
    """Hats sit pushed back, so that the high camera sees the face."""
    f.head(mesh.turn(x=-17), detail)


def hat(f, profile, colours):
    """A hat spun from a profile; the first band is its underside. A tiny one leaves out the ring inside the brim."""
    if f.fine:
        return lathe(profile, [darker(colours[0], 0.4), *colours], f.sides)
    kept = [i for i in range(len(profile) - 1) if f.level == CROWD or i != 1]
    return lathe([profile[1 + i] for i in kept], [colours[i] for i in kept[:-1]], f.sides, 180)


def shell(f):
    """The plain helmet, before it is pushed back. Its pale brim keeps soldiers apart in a packed squad."""
    colour = f.look.hat
    profile = [(0.4, 0.07), (0.58, 0.05), (0.49, 0.14), (0.46, 0.3), (0.3, 0.47), (0, 0.54)]
    return hat(f, profile, [lighter(colour, 0.45), colour, colour, colour])


def hair(f):
    f.head(f.skull.keep(lambda x, y, z: (z < -0.1) & (y > -0.25) & (y < 0.1)).scale(1.04).paint(HAIR), detail=True)


def helmet(f):
    hair(f)
    wear(f, shell(f))


def stripe(f):
    """Runs over a helmet from brow to nape."""
    arc = [(0.5, 0.13), (0.47, 0.31), (0.31, 0.485), (0, 0.555)]
    band = polygons([[(-0.08, y0, z0), (0.08, y0, z0), (0.08, y1, z1), (-0.08, y1, z1)]
                     for (z0, y0), (z1, y1) in zip(arc, arc[1:])], f.look.accent)
    wear(f, band.around(2).smooth())


def top_star(f):
    wear(f, stick_on_top(star_decal(0.27, f.look.accent), shell(f)))


def brow_star(f):
    wear(f, stick(plate(star(0.11), f.look.accent).at(0, 0.27), shell(f)), detail=True)


def crest(f):
    outline = [(-0.36, 0.36), (-0.42, 0.64), (-0.14, 0.8), (0.24, 0.76), (0.56, 0.5), (0.62, 0.16), (0.3, 0.3)]
    wear(f, extrude(outline, 0.15, f.look.accent).turn(y=90))


def spike(f):
    wear(f, lathe([(0.17, 0.48), (0.08, 0.6), (0.11, 0.68), (0, 0.95)], f.look.accent, f.pick(6, 3)))


def goggles(f):
    lens = cylinder(0.14, 0.12, f.look.accent, f.round(7, 4)).keep(lambda x, y, z: y > 0.01)
    lens += f.oval(0.2, 0.2, "#c9f4ff").turn(x=-90).at(y=0.13)
    wear(f, lens.turn(x=58, y=16).at(0.15, 0.3, 0.37).pair())
    wear(f, lathe([(0.5, 0.18), (0.475, 0.29)], BLACK, f.sides), detail=True)


def brodie(f):
    hair(f)
    colour = f.look.hat
    wear(f, hat(f, [(0.4, 0.14), (0.7, 0.1), (0.45, 0.22), (0.42, 0.32), (0.27, 0.47), (0, 0.52)],
                [colour, f.look.accent, colour, colour]))


def beret(f):
    hair(f)
    cloth = hat(f, [(0.4, 0.12), (0.46, 0.12), (0.45, 0.22), (0.6, 0.33), (0.4, 0.48), (0, 0.52)],
                [BLACK] + [f.look.hat] * 3)
    wear(f, (cloth + stick_on_top(star_decal(0.24, f.look.accent), cloth)).turn(z=-13))


def stetson(f):
    hair(f)
    colour = f.look.hat
    felt = hat(f, [(0.38, 0.17), (0.72, 0.17), (0.41, 0.23), (0.39, 0.35), (0.3, 0.66), (0, 0.58)],
               [colour, f.look.accent, colour, darker(colour, 0.15)])
    felt.points[..., 1] += 0.4 * felt.points[..., 0]**2
    wear(f, felt.turn(x=-5))


def peak(f, colour, y=0.13):
    rounded = [(-0.36, 0.2), (-0.32, 0.62), (-0.15, 0.76), (0.15, 0.76), (0.32, 0.62), (0.36, 0.2)]
    outline = f.pick(rounded, rounded, [(-0.36, 0.2), (-0.22, 0.76), (0.22, 0.76), (0.36, 0.2)])
    return extrude(outline, 0.05, colour).turn(x=90).at(y=y)


def cap(f, turn=0):
    hair(f)
    crown = dome(0.47, f.look.hat, f.sides, f.round(3, 2)).scale(1, 0.88, 1).at(y=0.1)
    wear(f, (crown + peak(f, f.look.accent)).turn(y=turn))
    wear(f, dome(0.07, f.look.accent, 6, 2).at(y=0.5), detail=True)


def backwards_cap(f):
    cap(f, 140)


def sideways_cap(f):
    cap(f, 65)


def officer_cap(f):
    hair(f)
    cloth = hat(f, [(0.4, 0.12), (0.46, 0.12), (0.45, 0.29), (0.64, 0.5), (0, 0.6)], [GOLD] + [f.look.hat] * 2)
    wear(f, cloth + peak(f, BLACK).scale(1, 1, 0.8) + stick_on_top(star_decal(0.28, GOLD), cloth))


def pirate_hat(f):
    hair(f)
    outline = [(-0.82, 0.1), (-0.7, 0.42), (-0.42, 0.5), (-0.24, 0.8), (0.24, 0.8), (0.42, 0.5), (0.7, 0.42),
               (0.82, 0.1)]
    front = extrude(outline, 0.16, f.look.hat) + plate(star(0.2), GOLD).at(0, 0.48, 0.09)
    wear(f, dome(0.47, f.look.main, f.sides, 2).at(y=0.08) + front.turn(x=-14).at(0, 0.08, 0.4))
    wear(f, extrude(outline, 0.1, GOLD).scale(1.07, 1.1, 1).turn(x=-14).at(0, 0.06, 0.39), detail=True)


def hood(f):
    cloth = sphere(0.54, f.look.hat, f.sides, f.round(6, 4)).keep(lambda x, y, z: (z < 0.26) | (y > 0.3))
    f.head(cloth.turn(x=-6).at(0, 0.02, -0.02))
    f.head(torus(0.45, 0.07, lighter(f.look.hat), f.sides, f.round(3, 3)).turn(x=80).at(0, -0.02, 0.27), detail=True)
    f.head(rod((0, 0.24, -0.26), (0, 0.5, -0.8), 0.3, f.look.hat, f.pick(6, 3), top=0, caps=False))


def straw_hat(f):
    wear(f, hat(f, [(0.38, 0.2), (0.78, 0.12), (0.66, 0.21), (0, 0.68)], [f.look.accent, f.look.hat]).flat().turn(x=-6))


def bandana(f):
    cloth = dome(0.465, f.look.hat, f.sides, f.round(3, 2)).scale(1, 0.8, 1).at(y=0.1)
    wear(f, cloth)
    wear(f, lathe([(0.48, 0.08), (0.47, 0.2)], f.look.accent, f.sides), detail=TINY)
    wear(f, rod((0.26, 0.22, -0.76), (0, 0.14, -0.42), 0.12, f.look.accent, f.pick(4, 3), top=0).pair())


def beanie(f):
    wear(f, hat(f, [(0.4, 0.1), (0.48, 0.1), (0.48, 0.25), (0.34, 0.46), (0, 0.56)],
                [f.look.accent] + [f.look.hat] * 2))
    wear(f, f.ball(0.13, f.look.accent).at(y=0.62), detail=True)


def spiky_hair(f):
    wear(f, dome(0.46, f.look.hat, f.sides, 2).scale(1, 0.8, 1).at(y=0.1))
    tuft = rod((0, 0.26, 0.2), (0, 0.68, 0.46), 0.2, f.look.hat, f.pick(4, 3), top=0, caps=False)
    wear(f, tuft.around(f.pick(6, 4)) + tuft.turn(x=-36).at(y=0.04))


def mohawk(f):
    outline = [(-0.36, 0.2), (-0.52, 0.56), (-0.26, 0.52), (-0.18, 0.86), (0.04, 0.6), (0.3, 0.82), (0.34, 0.48),
               (0.68, 0.44), (0.4, 0.04)]
    f.head(extrude(outline, 0.2, f.look.accent).turn(y=90))
    wear(f, dome(0.455, f.look.hat, f.sides, f.round(3, 2)).scale(1, 0.72, 1).at(y=0.12))


def shades(f):
    lens = plate([(0.01, 0.09), (0.16, 0.1), (0.32, 0.1), (0.29, -0.08), (0.17, -0.13), (0.05, -0.1)], BLACK)
    f.face(lens.pair(), 4.5)
    f.face(patch(0.035, 0.11, SKY).turn(z=-25).at(0.18, 0).pair(), 6, detail=True)


def eye_patch(f):
    f.face(f.oval(0.27, 0.25, BLACK).at(0.17, -0.01), 4)


def scarf(f):
    """Pulled up over the mouth."""
    f.head(lathe([(0.24, -0.42), (0.43, -0.3), (0.48, -0.12)], f.look.accent, f.sides, 180).at(z=0.01))


def bandit_mask(f):
    f.face(patch(0.72, 0.22, BLACK, f.pick(8, 3)).at(0, -0.02), 2.6)
    f.face(f.oval(0.19, 0.17, WHITE).at(0.165, -0.02).pair(), 3.6)
    f.face(f.oval(0.09, 0.12, BLACK).at(0.165, -0.02).pair(), 4.6)


def iron_jaw(f):
    guard = lathe([(0.26, -0.43), (0.45, -0.32), (0.5, -0.13)], PALE, f.sides).keep(lambda x, y, z: z > 0)
    f.head(guard)
    for x in (-0.16, 0, 0.16):
        f.head(stick(patch(0.06, 0.13, BLACK).at(x, -0.22), guard), detail=True)


def moustache(f):
    whisker = lathe([(0, 0), (0.075, 0.07), (0.07, 0.16), (0, 0.32)], WHITE if f.look.mood == "angry" else HAIR,
                    f.round(5, 3), 180)
    f.head(whisker.turn(z=-106, y=20).at(-0.01, -0.135, 0.46).pair(), detail=TINY)


def beard(f):
    f.head(rod((0, -0.26, 0.26), (0, -0.62, 0.62), 0.3, ORANGE, f.pick(7, 4), top=0).scale(1.2, 1, 1))


def ally(hat_colour, accent, *gear, **rest):
    return Look(BLUE, NAVY, hat_colour, accent, gear, **rest)


def enemy(hat_colour, accent, *gear, **rest):
    return Look(RED, WINE, hat_colour, accent, gear, mood="angry", **rest)


def bonus(hat_colour, accent, *gear, **rest):
    return Look(GOLD, AMBER, hat_colour, accent, gear, mood="happy", **rest)


def recruit(accent, *gear):
    return Look(PALE, STEEL, WHITE, accent, gear, mood="happy")


LOOKS = {
    "Normal_0": ally(BLUE, WHITE, helmet, brow_star, o.backpack),
    "Normal_1": ally(BLUE, WHITE, helmet, stripe, o.backpack, skin=TAN),
    "Normal_2": ally(BLUE, WHITE, helmet, top_star, o.pauldrons, o.backpack),
    "Normal_3": ally("#2563e0", GOLD, helmet, top_star, o.pauldrons, o.backpack, skin=BROWN, bulk=1.08),
    "Normal_4": ally("#2563e0", GOLD, helmet, crest, o.pauldrons, o.tanks, o.badge, bulk=1.12),
    "Special_Grenade": ally(TEAL, WHITE, bandana, o.sash, o.tanks, skin=TAN),
    "Special_Mortar": ally(BLUE, GOLD, brodie, moustache, o.tanks, bulk=1.1),
    "Special_Riffle": ally("#2f5fd8", WHITE, beret, o.sash, o.backpack, skin=BROWN),
    "Special_RPG": ally(SKY, ORANGE, helmet, goggles, o.rockets),
    "Special_Shotgun": ally(BLUE, WHITE, stetson, o.badge, o.backpack, skin=TAN, bulk=1.1),
    "Special_Sniper": ally("#1f9fc4", SKY, hood, o.leaves, o.cape),
    "Special_Uzi": ally(SKY, GOLD, backwards_cap, shades, o.backpack, skin=TAN),
    "Enemy_Grenade": enemy(BLACK, RED, helmet, stripe, o.fuse, o.pauldrons),
    "Enemy_Hand": enemy(RED, CRIMSON, spiky_hair, o.boxing_gloves),
    "Enemy_Hand_Big": enemy(CRIMSON, RED, helmet, o.horns, o.boxing_gloves, skin=TAN, bulk=1.35),
    "Enemy_Melee_Bat": enemy(RED, WHITE, sideways_cap, o.sash, skin=TAN),
    "Enemy_Melee_Chainsaw": enemy(CRIMSON, ORANGE, mohawk, iron_jaw, o.spiked_pauldrons, bulk=1.2),
    "Enemy_Melee_Katana": enemy(RED, BLACK, straw_hat, scarf, o.sash),
    "Enemy_Mortar": enemy(CRIMSON, GOLD, brodie, moustache, o.tanks, bulk=1.15),
    "Enemy_Pistol": enemy(RED, BLACK, bandana, o.sash),
    "Enemy_Rifle": enemy(RED, STEEL, helmet, spike, o.backpack, skin=TAN),
    "Enemy_RPG": enemy(CRIMSON, GOLD, helmet, goggles, o.rockets),
    "Enemy_Shotgun": enemy(CRIMSON, BLACK, stetson, scarf, skin=TAN, bulk=1.12),
    "Enemy_Sniper": enemy(CRIMSON, WINE, hood, eye_patch, o.cape),
    "Enemy_Uzi": enemy(RED, BLACK, beanie, shades, o.backpack),
    "Boss_Grenade": enemy(CRIMSON, GOLD, officer_cap, moustache, o.pauldrons, o.cape, o.sash, bulk=1.4),
    "Boss_Hand": enemy(RED, CRIMSON, o.crown, iron_jaw, o.boxing_gloves, o.spiked_pauldrons, o.cape, o.badge, skin=TAN,
                       bulk=1.45),
    "Boss_Shotgun": enemy(BLACK, CRIMSON, pirate_hat, eye_patch, beard, o.pauldrons, o.cape, bulk=1.4),
    "Bonus_AutoFlee": bonus(GOLD, SLATE, beanie, bandit_mask, o.sack),
    "Bonus_Base_00": bonus(GOLD, PINK, o.piggy, skin=GOLD, bulk=1.35),
    "Bonus_Base_01": bonus(GOLD, "#8a4fe0", hair, o.top_hat, moustache, o.coin_pack, bulk=1.25),
    "Bonus_Random_00": bonus(GOLD, PINK, o.bunny_ears, o.coin_pack, skin="#ffe27a"),
    "Bonus_Random_01": bonus(GOLD, "#8a4fe0", hair, o.present, o.sash),
    "Pickup_Ally": recruit(SKY, helmet, brow_star),
    "Pickup_Ally_Special": recruit(GOLD, beret, o.sash, o.pauldrons),
}
