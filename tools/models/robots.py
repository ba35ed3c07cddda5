"""The tin robots: their chassis, heads and fittings, and the look of each unit kind."""

import outfits as o
from figure import (AMBER, BLACK, BLUE, CRIMSON, GOLD, GREEN, NAVY, ORANGE, PALE, PINK, RED, SKY, SLATE, STEEL, TEAL,
                    TINY, WHITE, Look, patch, star_decal, stick, stick_on_top)
from kit import box, cylinder, darker, dome, extrude, lathe, lighter, plate, rod, star, torus

CYAN_EYES, HOT_EYES = "#7dfcff", "#ffe94d"
EYES = {
    "keen": [(-0.06, -0.07), (-0.03, -0.1), (0.03, -0.1), (0.06, -0.07), (0.06, 0.08), (0.03, 0.11), (-0.03, 0.11),
             (-0.06, 0.08)],
    "angry": [(-0.1, -0.05), (0.07, -0.05), (0.1, 0.12), (-0.1, 0.03)],
    "happy": [(-0.1, -0.03), (-0.05, -0.03), (0, 0.04), (0.05, -0.03), (0.1, -0.03), (0.03, 0.11), (-0.03, 0.11)],
}


def body(f):
    """Everything but the head, which is the first piece of a robot's gear."""
    look, bulk, sides = f.look, f.look.bulk, f.round(6, 3)
    f.torso = f.block(0.56 * bulk, 0.46, 0.44 * bulk, look.main, 0.08, 1.2).at(0, 0.92).fade(0.12)
    f.add("Chest", f.torso)
    f.add("Chest", stick(patch(0.32, 0.2, PALE).at(0, 0.92), f.torso, 0.2), detail=True)
    for x, colour in ((-0.075, look.accent), (0.075, SLATE)):
        f.add("Chest", stick(f.oval(0.1, 0.1, colour).at(x, 0.92), f.torso, 0.7), detail=True)
    f.add("Chest", rod((0, 1.1, 0), (0, 1.26, 0), 0.14, look.dark, sides, caps=False), detail=True)
    f.add("Hips", box(0.44 * bulk, 0.22, 0.32 * bulk, look.dark).at(0, 0.62))

    f.limbs("Arm", f.ball(0.14 * bulk, STEEL).at(0.42, 1.07), detail=True)
    f.limbs("Arm", rod((0.4, 1.12, 0), (0.4, 0.76, 0), f.pick(0.07, 0.12) * bulk, STEEL, sides, caps=False))
    gauntlet = lathe([(0, -0.26), (0.15, -0.24), (0.11, 0), (0, 0.05)], [look.dark, look.main, look.main],
                     f.round(6, 4))
    f.limbs("Forearm", gauntlet.scale(bulk, 1, bulk).at(0.4, 0.8))
    if o.boxing_gloves not in look.gear:
        claw = extrude([(0.02, 0.08), (0.15, 0.06), (0.16, -0.06), (0.04, -0.15)], 0.13, STEEL)
        f.limbs("Forearm", claw.pair().scale(bulk).at(0.4, 0.5), detail=True)
    f.limbs("Thigh", rod((0.18, 0.6, 0), (0.18, 0.26, 0), f.pick(0.085, 0.12), STEEL, sides, caps=False))
    foot = f.block(0.3, 0.32, 0.44, look.main, taper=0.62).at(0.19, 0.16, 0.04).fade(0.3)
    f.limbs("Shin", f.pick(foot, foot, foot.keep(lambda x, y, z: y > 0.01)))


def mount(f, casing):
    """Fits a head casing with its screen, eyes and ear bolts."""
    look = f.look
    f.skull = casing
    f.head(casing)
    eyes = plate(EYES[look.mood], look.skin).at(0.16, 0.02).pair()
    lights = f.pick(eyes, eyes, patch(0.5, 0.13, look.skin))
    if f.fine:
        lights += patch(0.14, 0.03, look.skin).at(0, -0.115)
    screen = f.block(0.7, 0.42, 0.26, BLACK) + lights.at(z=0.145).glowing()
    f.head(screen.turn(x=-12).at(0, -0.05, 0.32))
    f.head(rod((0.36, -0.05, 0), (0.54, -0.05, 0), 0.17, look.accent, f.round(6, 3), 0.12).pair(), detail=TINY)


def cube(f):
    mount(f, f.block(0.92, 0.72, 0.76, f.look.hat, 0.11, 0.92).fade(0.12))
    f.head(patch(0.6, 0.46, lighter(f.look.hat, 0.3)).turn(x=-90).at(y=0.37))


def wedge(f):
    mount(f, f.block(0.76, 0.72, 0.66, f.look.hat, 0.08, 1.32).fade(0.12))
    f.head(patch(0.72, 0.56, lighter(f.look.hat, 0.3)).turn(x=-90).at(y=0.37))


def drum(f):
    hat = f.look.hat
    mount(f, lathe([(0.2, -0.37), (0.45, -0.32), (0.45, 0.28), (0.36, 0.38), (0, 0.38)],
                   [hat, hat, lighter(hat, 0.5), hat],
                   f.round(12, 7), 40))


def bullet(f):
    profile = f.pick([(0.2, -0.37), (0.45, -0.3), (0.46, 0.1), (0.39, 0.3), (0.22, 0.44), (0, 0.48)],
                     [(0.45, -0.34), (0.46, 0.14), (0.28, 0.4), (0, 0.48)])
    mount(f, lathe(profile, f.look.hat, f.sides).fade(0.12))


def aerial(f):
    return (rod((0, 0, 0), (0, 0.36, 0), 0.045, STEEL, f.round(4, 3), caps=False)
            + f.ball(0.11, f.look.accent).at(y=0.42))


def antenna(f):
    f.head(aerial(f).at(y=0.34))


def feelers(f):
    f.head(aerial(f).turn(z=-25).at(0.2, 0.3).pair())


def top_star(f):
    f.head(stick_on_top(star_decal(0.29, f.look.accent), f.skull))


def fin(f):
    outline = [(-0.3, 0.3), (-0.1, 0.66), (0.6, 0.82), (0.38, 0.2)]
    f.head(extrude(outline, 0.14, f.look.accent).turn(y=90))


def wings(f):
    outline = [(0, -0.1), (0.24, 0.04), (0.42, 0.62), (0, 0.24)]
    f.head(extrude(outline, 0.12, f.look.accent).turn(x=-25).at(0.44, 0.05).pair())


def siren(f):
    f.head(lathe([(0.28, 0.34), (0.26, 0.48), (0.2, 0.48), (0.18, 0.7), (0, 0.78)], [STEEL] * 2 + [f.look.accent] * 2,
                 f.round(8, 4)))


def dish(f):
    bowl = lathe([(0, 0), (0.44, 0.2), (0.38, 0.21), (0, 0.08)], [STEEL, f.look.accent, lighter(f.look.main, 0.3)],
                 f.round(10, 6), 30)
    f.head((bowl + rod((0, 0.08, 0), (0, 0.46, 0), 0.06, f.look.accent, 3, 0, caps=False)).turn(x=18).at(0, 0.42,
                                                                                                         -0.05))


def propeller(f):
    blade = extrude([(0, 0), (0.14, 0.56), (-0.12, 0.62)], 0.04, f.look.accent).turn(x=90)
    f.head(blade.around(3).at(y=0.66) + rod((0, 0.36, 0), (0, 0.86, 0), 0.12, STEEL, f.round(5, 3), 0, caps=False))


def chimneys(f):
    pipe = lathe([(0.11, 0), (0.11, 0.32), (0.17, 0.46), (0, 0.4)], [STEEL, f.look.accent, BLACK], f.round(6, 3))
    f.head(pipe.turn(x=-12, z=-12).at(0.2, 0.3, -0.1).pair())


def telescope(f):
    tube = lathe([(0, -0.4), (0.12, -0.38), (0.14, 0.2), (0.22, 0.5), (0, 0.52)],
                 [STEEL, STEEL, f.look.accent, f.look.skin],
                 f.round(8, 4))
    f.head(tube.turn(x=84).at(0, 0.54, 0.02))


def launcher(f):
    """A rack of missiles across the head."""
    f.head(f.block(0.74, 0.26, 0.52, SLATE, 0.04).at(0, 0.48, -0.06))
    for x in (-0.23, 0, 0.23):
        f.head(rod((x, 0.48, 0.2), (x, 0.52, 0.52), 0.115, f.look.accent, f.round(5, 3), 0, caps=False))
        f.head(patch(0.1, 0.42, f.look.accent).turn(x=-90).at(x, 0.62, -0.06))


def saw_blade(f):
    f.head(extrude(star(0.46, f.pick(9, 5), 0.72), 0.08, PALE).turn(y=90).turn(z=14).at(0, 0.4, -0.06))


def magnet(f):
    arm = extrude([(0, 0), (0.24, 0.04), (0.36, 0.24), (0.36, 0.4), (0.16, 0.4), (0.14, 0.22), (0, 0.18)], 0.2,
                  f.look.accent)
    f.head(arm.pair().at(y=0.36))
    f.head(box(0.2, 0.16, 0.2, WHITE).at(0.26, 0.84).pair(), detail=True)


def funnel(f):
    f.head(lathe([(0.3, 0.26), (0.66, 0.26), (0.12, 0.62), (0.07, 0.9), (0, 0.9)],
                 [darker(f.look.hat), f.look.hat, f.look.accent, f.look.accent], f.round(10, 6), 40).turn(x=-16))


def brain(f):
    f.head(dome(0.38, PINK, f.round(10, 5), f.round(3, 2)).at(y=0.38))
    f.head(torus(0.39, 0.07, f.look.accent, 10, 3).at(y=0.4), detail=True)


def plough(f):
    """A jutting jaw with two tusks."""
    f.head(box(0.84, 0.18, 0.4, STEEL).at(0, -0.33, 0.36))
    f.head(rod((0.33, -0.25, 0.5), (0.37, 0.02, 0.56), 0.08, WHITE, 4, 0, caps=False).pair(), detail=True)


def wind_up_key(f):
    bow = f.pick(torus(0.13, 0.055, GOLD, f.round(6, 4), f.round(3, 3)), cylinder(0.2, 0.06, GOLD, 4),
                 cylinder(0.2, 0.06, GOLD, 3))
    stem = rod((0, 0, 0.05), (0, 0, -0.44), 0.06, AMBER, f.pick(4, 4, 3), caps=False)
    o.on_back(f, bow.at(0.17, 0, -0.4).pair() + stem)


def ally(hat, accent, *gear, **rest):
    return Look(BLUE, NAVY, hat, accent, gear, skin=CYAN_EYES, **rest)


def enemy(hat, accent, *gear, **rest):
    return Look(RED, SLATE, hat, accent, gear, mood="angry", skin=HOT_EYES, **rest)


def bonus(accent, *gear, **rest):
    return Look(GOLD, AMBER, GOLD, accent, gear, mood="happy", skin="#9dff8a", **rest)


def recruit(accent, *gear):
    return Look(PALE, STEEL, WHITE, accent, gear, mood="happy", skin=CYAN_EYES)


LOOKS = {
    "Normal_0": ally(BLUE, WHITE, cube, antenna, wind_up_key),
    "Normal_1": ally(BLUE, WHITE, cube, feelers, wind_up_key),
    "Normal_2": ally(BLUE, WHITE, cube, top_star, o.pauldrons, wind_up_key),
    "Normal_3": ally("#2563e0", GOLD, cube, top_star, o.pauldrons, wind_up_key, bulk=1.08),
    "Normal_4": ally("#2563e0", GOLD, wedge, fin, wings, o.pauldrons, o.tanks, bulk=1.12),
    "Special_Grenade": ally(TEAL, GREEN, drum, siren, o.tanks),
    "Special_Mortar": ally(BLUE, GOLD, drum, dish, o.tanks, bulk=1.1),
    "Special_Riffle": ally("#2f5fd8", WHITE, bullet, fin, wind_up_key),
    "Special_RPG": ally(SKY, ORANGE, cube, launcher, o.rockets),
    "Special_Shotgun": ally(BLUE, WHITE, wedge, chimneys, o.pauldrons, bulk=1.1),
    "Special_Sniper": ally("#1f9fc4", SKY, bullet, telescope, o.cape),
    "Special_Uzi": ally(SKY, GOLD, bullet, propeller, wind_up_key),
    "Enemy_Grenade": enemy(CRIMSON, GOLD, bullet, o.fuse, o.tanks),
    "Enemy_Hand": enemy(RED, CRIMSON, bullet, feelers, o.boxing_gloves),
    "Enemy_Hand_Big": enemy(CRIMSON, RED, wedge, o.horns, plough, o.boxing_gloves, bulk=1.35),
    "Enemy_Melee_Bat": enemy(RED, ORANGE, drum, siren, wind_up_key),
    "Enemy_Melee_Chainsaw": enemy(CRIMSON, ORANGE, cube, saw_blade, plough, o.spiked_pauldrons, bulk=1.2),
    "Enemy_Melee_Katana": enemy(RED, BLACK, drum, funnel, o.cape),
    "Enemy_Mortar": enemy(CRIMSON, WHITE, drum, dish, o.tanks, bulk=1.15),
    "Enemy_Pistol": enemy(RED, GOLD, cube, antenna, wind_up_key),
    "Enemy_Rifle": enemy(RED, BLACK, wedge, fin, wind_up_key),
    "Enemy_RPG": enemy(CRIMSON, RED, cube, launcher, o.rockets),
    "Enemy_Shotgun": enemy(CRIMSON, ORANGE, wedge, chimneys, o.pauldrons, bulk=1.12),
    "Enemy_Sniper": enemy(CRIMSON, RED, bullet, telescope, o.cape),
    "Enemy_Uzi": enemy(RED, WHITE, bullet, propeller, wind_up_key),
    "Boss_Grenade": enemy(CRIMSON, GOLD, drum, brain, o.spiked_pauldrons, o.rockets, bulk=1.4),
    "Boss_Hand": enemy(RED, CRIMSON, cube, o.crown, plough, o.boxing_gloves, o.spiked_pauldrons, o.cape, bulk=1.45),
    "Boss_Shotgun": enemy(CRIMSON, GOLD, wedge, chimneys, wings, plough, o.spiked_pauldrons, o.tanks, bulk=1.4),
    "Bonus_AutoFlee": bonus("#8a4fe0", bullet, magnet, o.sack),
    "Bonus_Base_00": bonus(PINK, bullet, o.piggy, wind_up_key, bulk=1.35),
    "Bonus_Base_01": bonus("#8a4fe0", drum, o.top_hat, o.coin_pack, bulk=1.25),
    "Bonus_Random_00": bonus(PINK, bullet, o.bunny_ears, o.coin_pack),
    "Bonus_Random_01": bonus("#8a4fe0", cube, o.present, wind_up_key),
    "Pickup_Ally": recruit(SKY, cube, antenna, wind_up_key),
    "Pickup_Ally_Special": recruit(GOLD, bullet, fin, o.pauldrons, wind_up_key),
}
