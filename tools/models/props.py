"""Cover that stands inside the arenas, and the shapes it shares with the scenery. Fronts face -z."""

from dataclasses import replace

import numpy as np

from kit import Mesh, box, cone, cylinder, darker, dome, extrude, join, lathe, lighter, plate, rod, sphere

WOOD, DARK_WOOD, PALE_WOOD = "#b9834f", "#7d5535", "#e2bc85"
SNOW, STEEL, SOOT, CREAM = "#eef5fa", "#66727f", "#34323f", "#f5ead0"
STONE, LEAF = "#a6a9ad", "#4c9e45"


def block(width, height, depth, colour, x=0, y=0, z=0, taper=1):
    """A box that stands on the given point."""
    return box(width, height, depth, colour, taper=taper).at(x, y + height / 2, z)


def panel(width, height, colour, x=0, y=0, z=0):
    """A door, window or stripe that faces -z, with its lower edge at y."""
    corners = [(-width / 2, 0), (width / 2, 0), (width / 2, height), (-width / 2, height)]
    return plate(corners, colour).turn(y=180).at(x, y, z)


def lumpy(mesh, amount):
    """Pushes each point by an amount that depends on where it is, so faces stay joined."""
    push = np.sin(mesh.points @ np.array([[12.9, 4.1, 7.7], [3.3, 9.2, 5.9], [6.1, 11.3, 2.7]]))
    return replace(mesh, points=mesh.points + push * amount).flat()


def capped(mesh, colour, slope=0.8):
    """Paints the faces that look up: snow, moss or sunlight."""
    return mesh.paint(colour, lambda *_: mesh.flat().normals[:, 0, 1] > slope)


def rock(colour, top, sides=7):
    return capped(lumpy(lathe([(0.95, -0.15), (1.05, 0.5), (0.62, 1.1), (0, 1.25)], colour, sides), 0.1), top).fade()


def crown(radius, colour, sides=6):
    """A faceted ball of leaves that sits on y = 0."""
    ball = lathe([(0.55, 0), (1, 0.6), (0.72, 1.25), (0, 1.55)], [colour, colour, lighter(colour, 0.1)], sides)
    return lumpy(ball, 0.06).scale(radius).fade(0.3)


def boulders(colour, top):
    stone = rock(colour, top)
    return stone + stone.scale(0.45).turn(y=70).at(0.8, 0, -0.6)


def crate(wood, frame, top):
    side = join([panel(1.1, 1.0, wood, 0, 0.2, -0.76),
                 panel(0.2, 1.45, frame).at(y=-0.72).turn(z=47).at(0, 0.7, -0.79)])
    lid = join(block(0.34, 0.06, 1.1, top, x, 1.4) for x in (-0.38, 0, 0.38))
    return box(1.5, 1.4, 1.5, frame, bevel=0.07).at(y=0.7) + side.around(4) + lid


def barrel(colour, hoop, top):
    profile = [(0.52, 0), (0.63, 0.3), (0.66, 0.42), (0.66, 0.93), (0.63, 1.05), (0.54, 1.35), (0.44, 1.35), (0, 1.3)]
    return lathe(profile, [colour, hoop, colour, hoop, colour, hoop, top], 9).fade(0.2)


def hay_bale():
    straw, twine = "#cdb066", "#94703c"
    profile = [(0, -0.85), (0.3, -0.85), (0.42, -0.85), (0.75, -0.8), (0.8, -0.45), (0.8, -0.33)]
    half = lathe([*profile, (0.8, 0)], [straw, twine, "#dec67f", straw, twine, straw], 9)
    return (half + half.scale(1, -1, 1)).turn(x=90).at(y=0.72).fade()


def bush():
    berries = join(cone(0.13, 0.16, "#fbe9f0", 4).at(*spot) for spot in ((0.2, 1.25, -0.3), (-0.4, 1.2, 0.1)))
    return (crown(0.9, LEAF, 7) + crown(0.6, "#5cb04a").at(0.65, 0, -0.4) + crown(0.55, "#3f9048").at(-0.7, 0, -0.3)
            + berries)


def log():
    trunk = lathe([(0, -1.4), (0.36, -1.4), (0.5, -1.4), (0.46, 1.4), (0.33, 1.4), (0, 1.4)],
                  [PALE_WOOD, WOOD, DARK_WOOD, WOOD, PALE_WOOD], 8)
    return trunk.turn(z=90).at(y=0.42) + rod((0.3, 0.7, 0), (0.7, 1.2, 0.1), 0.16, DARK_WOOD, 5)


def stump():
    trunk = lathe([(1.1, 0), (0.8, 0.3), (0.75, 0.9), (0.62, 0.9), (0.35, 0.9), (0.27, 0.9), (0, 0.9)],
                  [DARK_WOOD, DARK_WOOD, WOOD, PALE_WOOD, WOOD, PALE_WOOD], 8)
    return lumpy(trunk, 0.03)


def tent(cloth, roof):
    body = capped(extrude([(-1.4, 0), (1.4, 0), (1.25, 0.6), (0, 1.7), (-1.25, 0.6)], 2.8, cloth), roof, 0.6)
    door = plate([(-0.6, 0), (0.6, 0), (0, 1.35)], darker(cloth, 0.7)).turn(y=180).at(z=-1.42)
    poles = join(rod((0, 1.4, z), (0, 2.0, z), 0.07, DARK_WOOD, 4) for z in (-1.4, 1.4))
    pegs = join(rod((1.3, 0.6, z), (1.7, 0, z), 0.04, CREAM, 3, caps=False).pair() for z in (-1.2, 1.2))
    return body.fade() + door + poles + pegs + block(0.2, 0.1, 2.9, darker(cloth), y=1.65)


def well():
    wall = lathe([(1.3, 0), (1.3, 0.9), (0.9, 0.9), (0.9, 0.5), (0, 0.5)], [STONE, "#c8cacb", STEEL, "#3f9ec2"], 10)
    winch = block(0.2, 1.9, 0.2, DARK_WOOD, 1.1).pair() + rod((-1.3, 1.7, 0), (1.3, 1.7, 0), 0.14, WOOD)
    return wall.flat().fade() + winch + cylinder(0.2, 0.35, PALE_WOOD, 6, top=0.27).at(y=1.1)


def menhir():
    stone = lumpy(lathe([(0.85, -0.1), (0.8, 1.1), (0.5, 1.9), (0, 2.05)], STONE, 6), 0.08)
    return capped(stone, "#8fb86a").fade() + rock(STONE, "#c4c7c8", 6).scale(0.4).at(0.6, 0, -0.6)


def sandbags():
    def bag(x, y, colour):
        sack = lathe([(0, -0.56), (0.3, -0.44), (0.3, 0.44), (0, 0.56)], colour, 6, 180)
        return sack.turn(z=90).scale(1, 0.85, 1.6).at(x, y)

    return (join(bag(x, 0.22, "#6f7a4c") for x in (-1, 0, 1))
            + join(bag(x, 0.6, "#98a268") for x in (-0.5, 0.5))).fade()


def cactus(sides=6):
    green = "#4f9c62"
    stem = lathe([(0.3, 0), (0.36, 1.7), (0, 2.05)], [green, lighter(green)], sides)
    arm = (rod((0, 0.75, 0), (0.8, 0.85, 0), 0.2, green, 4, caps=False)
           + lathe([(0.2, 0.7), (0.23, 1.35), (0, 1.6)], [green, lighter(green)], sides - 1).at(0.75))
    return (stem + arm + arm.mirror().at(y=-0.3)).fade()


def mine_cart():
    wheels = join(rod((-0.8, 0.3, z), (0.8, 0.3, z), 0.3, SOOT, 7) for z in (-0.6, 0.6))
    ore = lumpy(dome(0.75, "#8fd3d0", 6, 2), 0.07).scale(1, 0.7, 1.4).at(y=1.2)
    return wheels + block(1.2, 0.9, 1.8, STEEL, y=0.3, taper=1.25) + block(1.6, 0.12, 2.35, "#8793a0", y=1.1) + ore


def container(colour, length=4.4, height=1.7):
    spacing = np.linspace(-1, 1, 6) * (length / 2 - 0.5)
    ribs = join(panel(0.22, height - 0.4, darker(colour), x, 0.2, -1.02) for x in spacing)
    lid = join(panel(0.22, 1.7, darker(colour, 0.15), x, -0.85) for x in spacing).turn(x=90).at(y=height + 0.02)
    drift = lumpy(lathe([(1, -0.05), (0, 0.3)], SNOW, 8), 0.04).scale(length * 0.36, 1, 0.85).at(0.3, height)
    return (block(length, height, 2, colour).fade() + ribs.around(2) + drift + lid
            + panel(0.1, height - 0.3, SOOT, 0, 0.15, -length / 2 - 0.02).turn(y=90).pair())


def barrier():
    body = extrude([(-0.5, 0), (0.5, 0), (0.5, 0.3), (0.25, 0.5), (0.25, 1.1), (-0.25, 1.1), (-0.25, 0.5), (-0.5, 0.3)],
                   3, "#bcc1c4").turn(y=90)
    stripes = join(panel(0.48, 0.45, (SOOT, "#e3b54a")[i % 2], i * 0.48 - 1.2, 0.56, -0.27) for i in range(6))
    return body.fade() + stripes.around(2) + block(2.9, 0.14, 0.56, SNOW, y=1.1, taper=0.85)


def fire(size):
    return (cone(0.5, 1.1, "#ff9a2e", 5) + cone(0.3, 0.75, "#ffe270", 4).at(0.1, 0.1, -0.28)).scale(size)


def stove():
    return barrel(STEEL, SOOT, "#ffb347").scale(1, 0.75, 1) + fire(0.8).at(y=0.95)


def ice_block():
    cube = capped(lumpy(box(1.7, 1.5, 1.7, "#9fdbe8", bevel=0.2), 0.06), SNOW).at(y=0.65).fade()
    return cube + cube.scale(0.45).turn(y=35).at(0.75, 0, -0.8)


def snowman():
    body = sphere(0.75, SNOW, 8, 4).at(y=0.55) + sphere(0.5, SNOW, 8, 4).at(y=1.5)
    eyes = block(0.1, 0.1, 0.1, SOOT, 0.18, 1.65, -0.42).pair()
    face = rod((0, 1.55, -0.4), (0, 1.55, -1), 0.1, "#f08a30", 4, top=0) + eyes
    arms = rod((0.5, 0.9, 0), (1.2, 1.4, 0), 0.06, DARK_WOOD, 3, caps=False).pair()
    return (body.fade(0.15) + face + arms + cylinder(0.52, 0.16, "#3d9c7a", 6).at(y=1.1)
            + cylinder(0.3, 0.4, SOOT, 6).at(0, 1.85, 0.1))


def pillar():
    shaft = lumpy(cylinder(0.68, 1.4, "#c9bcae", 8), 0.06).at(y=0.35)
    return (block(1.8, 0.4, 1.8, "#9d9092", taper=0.9) + shaft
            + rock("#b3a69d", "#d6cabb", 5).scale(0.3).at(0.7, 0.35, -0.6)).fade()


# place: {name: (mesh, footprint)}. A footprint is a radius, or a (width, depth).
PROPS: dict[str, dict[str, tuple[Mesh, object]]] = {
    "meadow": {
        "crate": (crate(DARK_WOOD, WOOD, PALE_WOOD), (1.5, 1.5)), "barrel": (barrel(WOOD, STEEL, PALE_WOOD), 0.7),
        "hay_bale": (hay_bale(), (1.6, 1.7)), "bush": (bush(), 1.1), "log": (log(), (2.8, 1)), "stump": (stump(), 0.9),
        "rock": (boulders(STONE, "#c4c7c8"), 1.1), "tent": (tent("#d9cca4", CREAM), (2.8, 2.8)), "well": (well(), 1.3),
        "menhir": (menhir(), 0.9)},
    "canyon": {
        "crate": (crate("#55603f", "#77844f", "#98a56b"), (1.5, 1.5)),
        "barrel": (barrel("#3f9a94", SOOT, "#7cc4ba"), 0.7),
        "sandbags": (sandbags(), (3, 1)), "cactus": (cactus(), 0.7), "rock": (boulders("#85655f", "#ab8a7c"), 1.1),
        "mine_cart": (mine_cart(), (1.6, 2.3))},
    "harbour": {
        "crate": (crate(DARK_WOOD, WOOD, SNOW), (1.5, 1.5)), "barrel": (barrel("#d9873a", SOOT, SNOW), 0.7),
        "container": (container("#3d9c8a"), (4.4, 2)), "barrier": (barrier(), (3, 1)), "stove": (stove(), 0.7),
        "tent": (tent("#66784f", "#87996a"), (2.8, 2.8)), "ice_block": (ice_block(), 1.1), "snowman": (snowman(), 0.8)},
    "volcano": {"pillar": (pillar(), (1.8, 1.8))},
}
