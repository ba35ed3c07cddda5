"""What stands outside the arenas, their fences, and what lies flat on their floors. Fronts face -z."""

from kit import (box, cone, cylinder, darker, disc, dome, extrude, join, lathe, lighter, plate, polygons, rod, sphere,
                 star)
from props import (CREAM, DARK_WOOD, LEAF, PALE_WOOD, SNOW, SOOT, STEEL, STONE, WOOD, block, capped, container, crown,
                   fire, lumpy, panel, rock, snowman, tent)

GLASS, TEAL, RUST, PLUM, BONE = "#ffe9a0", "#3d9c8a", "#c9703f", "#8a5aa8", "#eee3c8"


def stick(start, end, radius, colour):
    return rod(start, end, radius, colour, 4, caps=False).flat()


def flat(outline, colour):
    """An outline of (x, z) points that faces up."""
    return plate([(x, -z) for x, z in outline], colour).turn(x=-90)


def stripe(width, length, colour, x=0, z=0):
    return flat([(-width / 2, -length / 2), (width / 2, -length / 2), (width / 2, length / 2),
                 (-width / 2, length / 2)], colour).at(x, 0, z)


def striped(mesh, colour, count):
    """Paints every other one of a lathe's `count` sides."""
    return join(mesh.keep(lambda x, y, z: (z > 0) & (abs(x) < z * 3.2 / count)).turn(y=360 * i / count)
                .paint(colour, lambda x, y, z, i=i: (y > -1) & (i % 2 == 0)) for i in range(count))


def tree(leaves):
    return stick((0, 0, 0), (0, 1.5, 0), 0.32, DARK_WOOD) + crown(1.75, leaves).at(y=1.2)


def apple_tree():
    apples = join(cone(0.2, 0.26, "#f7c2d4", 3).at(*spot)
                  for spot in ((0.6, 2.75, -0.6), (-0.7, 2.8, -0.3), (0, 3.05, 0.4)))
    return tree("#6cb548").scale(0.85) + apples


def pine(needles, tips):
    tiers = ((1.5, 0.5, 1.9), (1.15, 1.7, 1.7), (0.75, 2.8, 1.5))
    return join(lathe([(radius, y), (0, y + height)], colour, 6).turn(y=30 * i).flat().fade(0.2)
                for i, ((radius, y, height), colour) in enumerate(zip(tiers, (needles, tips[0], tips[1]))))


def palm():
    frond = polygons([[(0, 0, 0), (-0.6, 0.3, 1.2), (0, 0.5, 1.3)], [(0, 0, 0), (0, 0.5, 1.3), (0.6, 0.3, 1.2)],
                      [(-0.6, 0.3, 1.2), (0, -0.4, 2.5), (0, 0.5, 1.3)],
                      [(0, 0.5, 1.3), (0, -0.4, 2.5), (0.6, 0.3, 1.2)]], LEAF)
    return stick((0, 0, 0), (0.7, 3.6, 0), 0.26, WOOD) + frond.around(6).at(0.7, 3.6)


def stone(colour, top):
    return capped(lumpy(lathe([(1.1, -0.1), (0.75, 0.85), (0, 1.1)], colour, 5), 0.13), top).fade()


def hoodoo():
    profile = [(1.4, 0), (0.9, 1.3), (0.75, 2.5), (1.25, 2.9), (1.05, 3.6), (0, 3.75)]
    return lumpy(lathe(profile, ["#a96645", "#cf9468", "#8f5540", "#bd7a52", "#e0ae7c"], 5), 0.1)


def spikes(colour, height):
    spike = lathe([(0.5, 0), (0, height)], colour, 4).flat()
    return (spike + spike.scale(0.65).turn(z=28).at(-0.35)
            + spike.scale(0.5).turn(x=-15, z=-30).at(0.4, 0, -0.2)).fade(0.3)


def tuft(colour):
    blade = polygons([[(-0.09, 0, 0), (0, 0.48, 0.1), (0.09, 0, 0)]], colour)
    return blade + blade.turn(z=32).scale(0.8).at(-0.1, 0, -0.03) + blade.turn(z=-32).scale(0.8).at(0.1, 0, -0.03)


def flowers(colour):
    return join(disc(0.16, colour, 4).at(x, 0.22, z) for x, z in ((0, 0), (0.45, 0.25), (-0.2, 0.5)))


def pebble(colour):
    return lumpy(lathe([(0.2, 0), (0, 0.16)], colour, 5), 0.025).scale(1.25, 1, 1).fade(0.2)


def floe():
    slab = lathe([(1.5, -0.1), (1.35, 0.35)], "#a5dbe8", 5) + disc(1.35, SNOW, 5).at(y=0.35)
    return lumpy(slab, 0.1).scale(1.3, 1, 0.9)


def house(width, height, depth, walls, roof, pitch=0.36):
    """Gable to the front, with a door and two windows."""
    half, ridge, front = width / 2, height + width * pitch, -depth / 2 - 0.04
    body = extrude([(-half, 0), (half, 0), (half, height), (0, ridge), (-half, height)], depth, walls).fade(0.2)
    eave = height - 0.5 * pitch * 2
    slope = extrude([(0, ridge), (half + 0.5, eave), (half + 0.5, eave + 0.3), (0, ridge + 0.3)], depth + 0.6, roof)
    return join([body, slope, slope.mirror().paint(lighter(roof, 0.12)),
                 panel(width * 0.3, height * 0.8, CREAM, z=front),
                 block(0.4, 0.2, depth + 0.7, darker(roof), y=ridge + 0.2),
                 panel(width * 0.24, height * 0.73, darker(walls, 0.55), z=front - 0.04),
                 panel(width * 0.13, 0.8, GLASS, width * 0.32, height * 0.35, front).pair()])


def windmill():
    sail = box(0.2, 3.6, 0.15, DARK_WOOD).at(y=1.8) + panel(1, 2.7, CREAM, 0.6, 0.9)
    sails = join(sail.turn(z=25 + 90 * i) for i in range(4)).turn(x=15).at(0, 4.6, -2.2)
    tower = lathe([(2.1, 0), (1.5, 4.6), (1.9, 4.6), (0, 6.6)], ["#e6d6b4", RUST, RUST], 8).flat().fade(0.2)
    return tower + sails + block(1, 1.6, 0.5, DARK_WOOD, z=-1.8)


def sheep():
    return (crown(0.6, "#fbf8ee").scale(1, 1, 1.35).at(y=0.25) + block(0.42, 0.45, 0.5, SOOT, 0, 0.65, -0.9)
            + join(stick((0.25, 0, z), (0.25, 0.4, z), 0.1, SOOT).pair() for z in (-0.4, 0.4)))


def scarecrow():
    return join([stick((0, 0, 0), (0, 1.2, 0), 0.1, DARK_WOOD), block(0.7, 0.9, 0.4, PLUM, y=1),
                 block(2, 0.25, 0.3, PLUM, y=1.6), sphere(0.35, PALE_WOOD, 5, 3).at(y=2.15),
                 cone(0.65, 0.5, DARK_WOOD, 6).at(0, 2.35, 0.1)])


def hull(width, length, height, colour, deck):
    outline = [(-width * 0.4, -length / 2), (width * 0.4, -length / 2), (width / 2, length * 0.15),
               (width * 0.3, length * 0.38),
               (0, length / 2), (-width * 0.3, length * 0.38), (-width / 2, length * 0.15)]
    sides = extrude(outline, height, colour).turn(x=90).at(y=height / 2)
    return sides.fade() + flat(outline, deck).scale(0.84, 1, 0.92).at(y=height + 0.05)


def tug():
    return join([hull(4, 9, 1.3, RUST, PALE_WOOD), block(2.4, 1.6, 3, CREAM, 0, 1.3, 0.4),
                 block(2.8, 0.2, 3.4, TEAL, 0, 2.9, 0.4),
                 panel(1.9, 0.55, "#3c5f7a", 0, 2.1, -1.14), cylinder(0.5, 1.2, SOOT, 6).at(0, 3.1, 0.2),
                 block(1.2, 0.9, 1.2, WOOD, 0.3, 1.3, -3)])


def submarine():
    body = lathe([(0, -8), (1.3, -5.5), (1.9, -2), (1.9, 5), (1.2, 7), (0, 7.6)], "#4d5a68", 8).turn(x=90)
    return join([body, block(1.4, 2, 3, "#5d6c7c", 0, 1.5, 1.5, 0.8), block(1.1, 0.15, 2.4, SNOW, 0, 3.5, 1.5),
                 block(4, 0.2, 0.9, "#e3b54a", 0, 2.4, 1.7), block(0.25, 2.2, 1.4, "#e3b54a", 0, 0, -6.6, 0.6),
                 stick((0, 3.5, 2), (0, 4.8, 2), 0.12, SOOT), block(1.2, 0.1, 2.6, SNOW, 0, 1.75, -1.4)])


def big_top():
    canvas = lathe([(4.4, 0), (4.4, 2.2), (4.9, 2.2), (1.8, 3.9), (0, 5.8)], CREAM, 12).flat()
    return striped(canvas, PLUM, 12) + panel(1.8, 2, SOOT, z=-4.32) + banner(TEAL).scale(0.5).at(y=5.3)


def stall():
    awning = join(stripe(0.6, 2.2, (CREAM, TEAL)[i % 2], i * 0.6 - 1.2) for i in range(5)).turn(x=-18).at(0, 2.3, 0.3)
    goods = join(cone(0.36, 0.4, colour, 5).at(x, 0.9, -0.8)
                 for x, colour in ((-0.8, "#f0923a"), (0, "#9ccf4a"), (0.8, PLUM)))
    return (block(2.7, 0.9, 2, WOOD, z=-0.3).fade() + stick((1.3, 0, -0.6), (1.3, 2, -0.6), 0.09, CREAM).pair()
            + awning + goods)


def balloons():
    return join(sphere(0.5, colour, 6, 3).at(*top) + stick((0, 0, 0), top, 0.03, CREAM)
                for colour, top in (("#f59ac0", (-0.55, 2.6, 0)), ("#b78be0", (0.55, 2.8, 0)),
                                    ("#7fe0cf", (0, 3.3, 0.4))))


def banner(colour):
    flag = plate([(0, 0), (-1.7, 0.3), (-1.2, 0.65), (-1.7, 1), (0, 1.3)], colour)
    return stick((0, 0, 0), (0, 3.8, 0), 0.11, DARK_WOOD) + flag.turn(y=180).turn(x=20).at(0, 2.3, -0.3)


def arch(width, height, colour, top):
    return (block(1.1, height, 1.1, colour, width / 2, taper=0.85).pair()
            + capped(block(width + 1.6, 0.8, 1.3, colour, y=height), top)).fade()


def keep():
    tower = lathe([(1.7, 0), (1.5, 4.5), (2, 4.5), (0, 7)], [STONE, PLUM, PLUM], 7).flat().at(4.6, 0, -0.5)
    merlons = join(block(0.8, 0.7, 0.6, "#c4c7c8", x, 3.4, -1.2) for x in (-2.2, -0.75, 0.75, 2.2))
    return (block(8, 3.4, 3, STONE) + tower.pair()).fade() + merlons + panel(2.2, 2.4, DARK_WOOD, z=-1.55)


def legs(spread, top, height, colour):
    brace = stick((-spread, 0.2, -spread), (top, height * 0.9, -top), 0.08, colour)
    return stick((spread, 0, spread), (top, height, top), 0.17, colour).around(4) + brace.pair()


def watchtower():
    return join([legs(1.2, 0.9, 2.6, DARK_WOOD), block(2.4, 0.9, 2.4, WOOD, y=2.6), block(1.6, 0.9, 1.6, SOOT, y=3.5),
                 cone(2, 1.1, TEAL, 4).flat().at(y=4.3)])


def water_tower():
    vat = lathe([(1.4, 0), (1.4, 0.7), (1.4, 0.9), (1.4, 1.8), (1.6, 1.8), (0, 2.7)],
                [WOOD, SOOT, WOOD, STEEL, "#8fa3ab"], 8)
    return legs(1.3, 0.9, 2.4, DARK_WOOD) + vat.flat().at(y=2.4)


def saloon():
    return join([house(6, 2.6, 4.5, WOOD, DARK_WOOD, 0.2), block(6.4, 1.8, 0.3, TEAL, 0, 2.6, -2.6),
                 panel(3.6, 0.8, CREAM, 0, 3.2, -2.8), plate(star(0.36), RUST).turn(y=180).at(0, 3.6, -2.85)])


def mine():
    hill = rock("#a96645", "#d9a572").scale(4.6, 3.6, 2.6).at(z=2.6)
    return (hill + arch(3, 2.6, DARK_WOOD, WOOD).scale(1, 1, 0.6).at(z=-0.4) + block(3, 2.55, 1.6, "#241a24", z=0.4)
            + block(4.2, 0.3, 2, DARK_WOOD, 0, 2.7, 0.9))


def ribs():
    rib = stick((1.2, 0, 0), (1.1, 1.1, 0), 0.15, BONE) + stick((1.1, 1.05, 0), (0, 1.7, 0), 0.15, BONE)
    return (join(rib.pair().scale(size).at(z=z) for z, size in ((-0.9, 0.9), (0, 1), (0.9, 0.85)))
            + stick((0, 1.6, -1.5), (0, 1.4, 2), 0.18, BONE) + skull().scale(2.2).at(z=-2.2))


def skull():
    horn = rod((0.2, 0.2, 0.2), (0.8, 0.35, 0), 0.1, BONE, 3, top=0, caps=False)
    return block(0.5, 0.25, 0.75, BONE, taper=0.8) + (horn + disc(0.08, SOOT, 4).at(0.11, 0.27, 0.05)).pair()


def wagon():
    hood = lathe([(0, -1.5), (1.05, -1.5), (0.95, 0), (1.05, 1.5), (0, 1.5)],
                 [SOOT, CREAM, "#e6d6b4", SOOT], 8).turn(x=90)
    wheels = join(rod((-1.2, 0.55, z), (1.2, 0.55, z), 0.55, DARK_WOOD, 7) for z in (-1, 1))
    return wheels + block(2.1, 0.7, 3.6, WOOD, y=0.5) + hood.at(y=1.5)


def crane():
    paint = "#e3a93c"
    return join([legs(1.5, 0.8, 4, paint), block(2.2, 1.7, 3, paint, y=4), block(2.1, 0.15, 2.9, SNOW, y=5.7),
                 panel(1.6, 0.7, "#3c5f7a", 0, 4.7, -1.54), stick((0, 5.4, -1), (0, 7.4, -3.6), 0.3, paint),
                 stick((0, 7.4, -3.5), (0, 4.6, -3.5), 0.05, SOOT), block(1, 0.9, 1, WOOD, 0, 3.8, -3.5)])


def lighthouse():
    profile = [(1.8, 0), (1.6, 1.6), (1.4, 3.2), (1.2, 4.8), (1.8, 5), (0.9, 5), (0.9, 6.2), (1.3, 6.2), (0, 7.2)]
    return lathe(profile, [CREAM, RUST, CREAM, SOOT, STEEL, GLASS, RUST, RUST], 8).flat()


def radar():
    dish = lathe([(0, 0), (1.7, 0.7), (1.55, 0.7), (0, 0.2)], [STEEL, RUST, CREAM], 8)
    dish += stick((0, 0, 0), (0, 1.5, 0), 0.08, SOOT)
    return (capped(block(2.6, 2, 2.6, "#66784f", taper=0.8), SNOW) + dish.turn(x=-45, y=-25).at(y=2.9)
            + block(0.5, 1, 0.5, STEEL, y=2))


def penguin():
    body = lathe([(0.36, 0), (0.42, 0.45), (0.26, 1), (0, 1.15)], SOOT, 6)
    return (body.paint(SNOW, lambda x, y, z: (z < -0.1) & (y < 0.9))
            + rod((0, 0.95, -0.2), (0, 0.92, -0.55), 0.09, "#f08a30", 3, top=0, caps=False))


def brazier():
    bowl = lathe([(0.9, -1), (0.5, 1.2), (0.95, 1.7), (0.75, 1.7), (0, 1.6)],
                 ["#3a3044", "#4a3f52", "#2c2436", "#c9401c"], 6)
    return bowl.flat() + fire(1.2).at(y=1.6)


def column():
    return (lathe([(0.7, 0), (0.6, 3)], "#c9bcae", 6).flat() + block(1.6, 0.45, 1.6, "#ddd0bd", y=3)).fade(0.35)


def spectator(colour, hair):
    head = lathe([(0.34, 0.7), (0.37, 1.15), (0, 1.3)], ["#f0c9a0", hair], 5, 180)
    return lathe([(0.55, 0), (0.36, 0.75)], colour, 4, 180) + head


LANDMARKS = {
    "barn": house(8, 3.4, 6, "#b5604a", "#5f6f7d"), "windmill": windmill(), "sheep": sheep(), "scarecrow": scarecrow(),
    "cottage": house(4.4, 2.4, 4.4, "#efe0bd", RUST) + block(0.7, 1.6, 0.7, STONE, 1.2, 3, 0.8),
    "haystack": lathe([(1.5, 0), (1.4, 1.1), (0.8, 2.1), (0, 2.6)], "#dcbd62", 7).flat().fade(),
    "tent": tent("#d9cca4", CREAM),
    "rowboat": hull(1.6, 3.4, 0.5, CREAM, DARK_WOOD) + block(1.4, 0.1, 0.4, WOOD, y=0.55),
    "apple_tree": apple_tree(), "big_top": big_top(), "stall": stall(), "balloons": balloons(), "banner": banner(PLUM),
    "dolmen": lumpy(arch(2.2, 2.2, STONE, "#a9c08c"), 0.07), "keep": keep(),
    "watchtower": watchtower(), "water_tower": water_tower(), "saloon": saloon(), "ribs": ribs(), "wagon": wagon(),
    "mine": mine(), "palm": palm(),
    "derrick": legs(1.6, 0.4, 6, SOOT) + block(1.5, 0.4, 1.5, RUST, y=6) + block(2.4, 0.2, 2.4, WOOD, y=3),
    "warehouse": house(8, 3.2, 7, "#5f8790", "#dfeaf2", 0.22), "tug": tug(), "submarine": submarine(), "crane": crane(),
    "stack": container(RUST, 5, 2).at(z=-1.1) + container(TEAL, 5, 2).at(0.5, 0, 1.1)
             + container("#d9b04a", 5, 2).at(0.2, 2, 0.9),
    "tank": lathe([(2.3, 0), (2.3, 1.6), (2.3, 2.2), (2.3, 3), (1.9, 3.3), (0, 3.8)],
                  ["#c2c9cc", RUST, "#c2c9cc", STEEL, SNOW], 10).fade(0.2),
    "lamp": stick((0, 0, 0), (0, 3.4, 0), 0.11, SOOT) + block(0.5, 0.5, 0.5, GLASS, y=3.3)
            + cone(0.55, 0.35, SOOT, 4).at(y=3.8),
    "igloo": dome(2.1, "#dcecf5").flat().fade(0.2) + block(1.6, 1.3, 1.6, SNOW, z=-2, taper=0.85)
             + panel(0.9, 1, "#3c5f7a", z=-2.82),
    "lighthouse": lighthouse(), "radar": radar(), "snowman": snowman(), "penguin": penguin(),
    "brazier": brazier(), "column": column(),
    "gate": arch(4.2, 3.6, "#a3959a", "#ddd0bd") + skull().scale(2.4).turn(x=-50).at(0, 4.2, -0.6),
}


def crack(colour):
    return join(flat(outline, colour) for outline in (
        [(-2, 0), (-0.8, 0.3), (-0.75, 0.5)], [(-0.8, 0.3), (0.2, -0.35), (0.25, -0.1), (-0.75, 0.5)],
        [(0.2, -0.35), (2, 0.4), (0.25, -0.1)], [(0.2, -0.35), (0.7, -1.4), (0.4, -0.27)]))


def markings(paint, scar):
    """What can lie on a floor, in a place's own colours for painted lines and for damage."""
    sleepers = join(block(2, 0.06, 0.4, "#8f6d4e", z=z) for z in (-1.5, -0.5, 0.5, 1.5))
    return {
        "dash": stripe(0.3, 2, paint), "crack": crack(scar), "skull": skull(),
        "star": flat(star(3.4, 8, 0.4), paint) + lathe([(4.1, 0), (3.8, 0)], paint, 24),
        "chevron": flat([(0, 0), (1.6, -1), (1.6, -0.3), (0, 0.7), (-1.6, -0.3), (-1.6, -1)], paint),
        "helipad": join([lathe([(5, 0), (4.6, 0)], paint, 24), stripe(0.6, 4, paint, 1.3).pair(),
                         stripe(2, 0.6, paint)]),
        "crater": lathe([(1.7, 0), (1.3, 0), (0.9, 0), (0, 0)], ["#b08d68", scar, darker(scar, 0.15)], 8).at(y=0.008),
        "grate": stripe(1.7, 1.7, STEEL)
                 + join(stripe(1.3, 0.18, SOOT, z=z) for z in (-0.5, -0.17, 0.17, 0.5)).at(y=0.008),
        "board": stripe(7.8, 0.09, "#6b5744"),
        "rails": sleepers + block(0.14, 0.12, 4, "#7d8792", 0.65).pair(),
    }


# A length of edging runs along x from 0 to `length`, with the arena towards +z. `dice` varies it.

def rail_fence(wood, post):
    def piece(length, dice):
        rails = join(stick((0, y, 0), (length, y, 0), 0.11, wood) for y in (0.45, 0.9))
        return rails + block(0.3, 1.2, 0.3, post).fade()

    return piece


def low_wall(colour, top, height):
    return lambda length, dice: capped(block(length - 0.12, height, 0.7, colour, length / 2, taper=0.94), top).fade()


def kerb(length, dice):
    stones = join(block(length / 2, 0.25, 0.45, colour, length * share)
                  for colour, share in (("#e3b54a", 0.25), (SOOT, 0.75)))
    bollard = lathe([(0.22, 0), (0.22, 0.55), (0.36, 0.7), (0, 0.85)], [STEEL, STEEL, SNOW], 6).at(length / 2)
    return stones + bollard if dice.random() < 0.3 else stones


def scree(length, dice):
    """Fallen stones along the foot of a cliff."""
    size = dice.uniform(0.35, 1.05)
    boulder = stone(*dice.choice([("#a96645", "#d49a68"), ("#96705f", "#c49c80")])).turn(y=dice.uniform(0, 72))
    return boulder.scale(size * 1.2, size * 1.1, size * 0.7).at(length * dice.uniform(0.15, 0.85), 0, -0.4 * size)


def snow_bank(length, dice):
    mound = lumpy(lathe([(1, -0.05), (0, 0.55)], SNOW, 6), 0.05)
    return mound.scale(length * 0.68, dice.uniform(0.8, 1.6), 0.65).at(length / 2)
