"""Weapons, with the origin at the grip and +z along the barrel, and what they fire."""

from figure import AMBER, BLACK, GOLD, GREEN, LEATHER, ORANGE, PALE, RED, SKY, SLATE, STEEL, WHITE, WOOD
from kit import box, darker, extrude, join, lathe, save, torus

SIDES = 6  # Of round parts in the game; pictures ask for more.
CROWD_SIDES = 4
TINY_SIDES = 3  # A tiny weapon is a few pixels long in a great crowd: two or three chunky parts.
TINY_TRIANGLES = 24
GUNMETAL = "#525b80"
OLIVE = "#5f9e3a"


def side(outline, width, colour):
    """A part drawn from the side, as (z, y) points."""
    return extrude(outline, width, colour).turn(y=-90)


def slab(back, front, low, high, width, colour):
    return box(width, high - low, front - back, colour).at(0, (low + high) / 2, (back + front) / 2)


def barrel(profile, colour, y=0, sides=SIDES):
    """A part spun about z, from (radius, z) points listed from the back."""
    return lathe(profile, colour, sides).turn(x=90).at(y=y)


def trim(sides, *parts):
    """Small parts that only the pictures show."""
    return join(parts if sides > SIDES else ())


def minor(sides, *parts):
    """Parts that a tiny weapon leaves out."""
    return join(parts if sides > TINY_SIDES else ())


def rough(sides, usual, tiny):
    """The shape of a part, or its plainer stand-in on a tiny weapon."""
    return usual if sides > TINY_SIDES else tiny


def ribs(sides, back, count, low, high, width, colour):
    return trim(sides, *(slab(back + 0.07 * i, back + 0.07 * i + 0.03, low, high, width, colour) for i in range(count)))


def handle(sides, colour):
    guard = torus(0.09, 0.02, STEEL, 12, 6).turn(z=90).at(0, 0.04, 0.11)
    return side([(-0.13, -0.17), (0.04, -0.17), (0.09, 0.1), (-0.07, 0.1)], 0.12, colour) + trim(sides, guard)


def stock(colour):
    return side([(-0.42, -0.08), (-0.05, 0.06), (-0.05, 0.22), (-0.42, 0.2)], 0.14, colour)


def pistol(sides):
    return (ribs(sides, -0.09, 3, 0.17, 0.28, 0.2, SLATE) + trim(sides, slab(0.18, 0.52, 0.2, 0.24, 0.2, GOLD))
            + handle(sides, WOOD) + minor(sides, slab(-0.1, 0.52, 0.06, 0.15, 0.15, GUNMETAL))
            + slab(-0.14, 0.58, 0.14, 0.3, 0.19, STEEL)
            + minor(sides, slab(0.46, 0.53, 0.3, 0.35, 0.05, ORANGE), slab(-0.12, -0.04, 0.3, 0.35, 0.13, GUNMETAL),
                    barrel([(0.07, 0.58), (0.07, 0.68), (0, 0.66)], [ORANGE, BLACK], 0.22, sides))).scale(1.2)


def rifle(sides):
    magazine = side([(0.18, 0.06), (0.36, 0.06), (0.46, -0.2), (0.29, -0.27)], 0.11, AMBER)
    return (minor(sides, stock(WOOD), handle(sides, GUNMETAL)) + slab(-0.08, 0.48, 0.05, 0.28, 0.18, GUNMETAL)
            + minor(sides, magazine)
            + ribs(sides, 0.54, 4, 0.12, 0.22, 0.21, LEATHER) + trim(sides, slab(0.06, 0.34, 0.17, 0.22, 0.19, STEEL))
            + slab(0.48, 0.82, 0.07, 0.26, 0.2, WOOD)
            + minor(sides, slab(0.04, 0.38, 0.28, 0.34, 0.08, STEEL),
                    barrel([(0.055, 0.82), (0.055, 1.02), (0.09, 1.03), (0.09, 1.15), (0, 1.13)],
                           [STEEL, ORANGE, ORANGE, BLACK], 0.18, sides - 1)))


def shotgun(sides):
    tube = barrel([(0.08, 0.25), (0.08, 0.86), (0.115, 1.0), (0, 0.96)], [STEEL, ORANGE, BLACK], 0.2, sides)
    return (minor(sides, stock(WOOD), handle(sides, LEATHER)) + slab(-0.06, 0.27, 0.06, 0.3, 0.3, GOLD)
            + minor(sides, tube.at(0.08).pair())
            + slab(0.36, 0.74, 0.02, 0.16, 0.26, WOOD) + ribs(sides, 0.42, 4, 0.015, 0.13, 0.27, LEATHER))


def uzi(sides):
    return (slab(-0.06, 0.08, -0.38, 0.08, 0.1, GOLD) + minor(sides, handle(sides, BLACK))
            + slab(-0.24, 0.46, 0.06, 0.31, 0.21, GUNMETAL)
            + minor(sides, slab(-0.14, 0.36, 0.31, 0.36, 0.11, GOLD), slab(0.3, 0.41, -0.12, 0.06, 0.11, BLACK))
            + ribs(sides, 0.2, 3, 0.13, 0.26, 0.22, BLACK) + trim(sides, slab(-0.18, 0.1, 0.17, 0.23, 0.22, STEEL))
            + minor(sides, barrel([(0.075, 0.46), (0.075, 0.62), (0.075, 0.72), (0, 0.7)], [STEEL, ORANGE, BLACK], 0.19,
                                  sides))).scale(1.2)


def sniper(sides):
    scope = barrel([(0, 0.02), (0.07, 0), (0.07, 0.34), (0.12, 0.54), (0, 0.55)], [SKY, BLACK, BLACK, SKY], 0.35,
                   sides - 1)
    return (minor(sides, stock(OLIVE), handle(sides, BLACK)) + slab(-0.06, 0.74, 0.07, 0.27, 0.16, OLIVE)
            + minor(sides, scope)
            + ribs(sides, 0.44, 4, 0.12, 0.22, 0.17, darker(OLIVE, 0.4))
            + barrel([(0.06, 0.74), (0.05, 1.4)], STEEL, 0.18, sides)
            + minor(sides, slab(1.38, 1.56, 0.11, 0.25, 0.18, ORANGE)))


def rpg(sides):
    profile = rough(sides, [(0, -0.55), (0.21, -0.7), (0.13, -0.42), (0.13, 0.58), (0.24, 0.76), (0.22, 0.9),
                            (0, 1.25)], [(0.15, -0.6), (0.15, 0.62), (0, 1.25)])
    colours = rough(sides, [BLACK, GUNMETAL, OLIVE, GUNMETAL, WHITE, ORANGE], [OLIVE, WHITE])
    return (handle(sides, BLACK) + minor(sides, slab(0.1, 0.3, 0.33, 0.48, 0.07, GOLD))
            + barrel(profile, colours, 0.22, sides + 1))


def mortar(sides):
    profile = rough(sides, [(0, -0.38), (0.2, -0.28), (0.2, 0.5), (0.28, 0.56), (0.28, 0.76), (0.2, 0.76), (0, 0.5)],
                    [(0.2, -0.34), (0.26, 0.76), (0, 0.6)])
    colours = rough(sides, [GUNMETAL, SLATE, AMBER, GOLD, AMBER, BLACK], [SLATE, GOLD])
    tube = barrel(profile, colours, 0, rough(sides, sides + 2, sides + 1))
    tube += trim(sides, *(torus(0.2, 0.03, GOLD, 14, 6).turn(x=90).at(z=z) for z in (-0.2, 0.3)))
    return handle(sides, LEATHER) + tube.turn(x=-35).at(0.06, 0.24, 0.12)


def bomb(sides):
    shell = rough(sides, lathe([(0, -0.25), (0.16, -0.19), (0.22, -0.06), (0.22, 0.07), (0.15, 0.2), (0.07, 0.23),
                                (0.07, 0.33)], [GREEN, darker(GREEN, 0.15)] * 2 + [GREEN, GUNMETAL], sides + 1).flat(),
                  lathe([(0, -0.25), (0.23, 0), (0, 0.3)], [GREEN, darker(GREEN, 0.15)], sides + 1))
    lever = side([(-0.09, 0.31), (0.12, 0.31), (0.27, 0.02), (0.3, 0.05), (0.16, 0.37), (-0.09, 0.37)], 0.15, STEEL)
    return shell + minor(sides, lever) + trim(sides, torus(0.09, 0.02, GOLD, 14, 6).turn(z=90).at(0.08, 0.27, -0.14))


def grenade(sides):
    return bomb(sides).at(0, 0.08, 0.14)


def bat(sides):
    profile = rough(sides, [(0, -0.24), (0.09, -0.2), (0.05, -0.14), (0.06, 0.25), (0.125, 0.7), (0.14, 0.85),
                            (0.15, 1.12), (0, 1.22)], [(0.06, -0.2), (0.06, 0.25), (0.15, 1.1), (0, 1.22)])
    colours = rough(sides, [RED, RED, WHITE, "#e8ae62", RED, "#e8ae62", "#e8ae62"], [WHITE, "#e8ae62", "#e8ae62"])
    return barrel(profile, colours, 0, sides + 1)


def chainsaw(sides):
    teeth = [(0.44 + 0.15 * i, 0.2 + 0.08 * (i % 2)) for i in range(6)]
    blade = rough(sides, [*teeth, (1.36, 0.08), *[(z, 0.16 - y) for z, y in reversed(teeth)]],
                  [(0.44, 0.22), (1.36, 0.08), (0.44, -0.06)])
    # The blade leans over, or the high camera would see only its edge.
    return (slab(0.02, 0.48, -0.1, 0.28, 0.34, ORANGE) + minor(sides, slab(-0.16, 0.3, 0.2, 0.35, 0.12, BLACK))
            + (side(blade, 0.05, PALE) + minor(sides, slab(0.48, 1.18, 0.01, 0.15, 0.08, SLATE))).at(y=-0.08)
            .turn(z=-60).at(y=0.08))


def katana(sides):
    blade = side(rough(sides, [(0.2, -0.07), (0.8, -0.05), (1.25, 0.02), (1.48, 0.19), (0.8, 0.11), (0.2, 0.07)],
                       [(0.2, -0.07), (1.25, 0.02), (1.48, 0.19), (0.2, 0.07)]), 0.05, PALE)
    return (blade.turn(z=-55) + barrel([(0, -0.26), (0.06, -0.24), (0.06, 0.16)], [GOLD, RED], 0, sides)
            + minor(sides, barrel([(0, 0.14), (0.17, 0.18), (0, 0.22)], GOLD, 0, sides)))


def streak(radius, length, tip, tail):
    """Eight triangles, with the bright end at the front."""
    return barrel([(0, -length * 0.75), (radius, 0), (0, length * 0.25)], [tail, tip], 0, 4).glowing()


def finned(profile, colours, span):
    back = profile[0][1]
    fin = side([(back - 0.06, -span), (back + 0.26, 0), (back - 0.06, span)], 0.03, colours[-1])
    return barrel(profile, colours) + fin.turn(z=45).pair()


WEAPONS = {weapon.__name__: weapon
           for weapon in (pistol, rifle, shotgun, uzi, sniper, rpg, mortar, grenade, bat, chainsaw, katana)}


def projectiles():
    return {
        "tracer_ally": streak(0.12, 0.9, "#fffbd0", GOLD),
        "tracer_enemy": streak(0.17, 0.9, "#ffb08a", "#ff2a3c"),
        "pellet": streak(0.13, 0.42, WHITE, GOLD),
        "pellet_enemy": streak(0.18, 0.5, "#ffb08a", "#ff2a3c"),
        "sniper_bolt": streak(0.11, 2.0, WHITE, "#6fe6ff"),
        "sniper_bolt_enemy": streak(0.14, 2.0, "#ffd0e0", "#ff2a6c"),
        "rocket": finned([(0, -0.42), (0.12, -0.4), (0.18, 0.14), (0, 0.5)], [GOLD, WHITE, ORANGE], 0.3),
        "grenade": bomb(SIDES),
        "mortar_shell": finned([(0, -0.4), (0.21, 0), (0.21, 0.14), (0, 0.4)], [GUNMETAL, GOLD, RED], 0.24),
    }


def export():
    for name, weapon in WEAPONS.items():
        tiny = weapon(TINY_SIDES).smooth()
        if len(tiny) > TINY_TRIANGLES:
            raise ValueError(f"{name} has {len(tiny)} triangles in its Tiny mesh")
        save(f"weapons/{name}.glb", {"Body": weapon(SIDES), "Crowd": weapon(CROWD_SIDES).smooth(), "Tiny": tiny})
    for name, mesh in projectiles().items():
        save(f"projectiles/{name}.glb", mesh)
