"""Gear that fits the bodies of both themes."""

from figure import AMBER, BLACK, GOLD, GREEN, PINK, RED, SLATE, STEEL, TINY, WHITE, WOOD, patch, stick
from kit import box, cone, cylinder, darker, dome, extrude, lathe, lighter, plate, polygons, rod, sphere, star


def on_back(f, mesh, detail=False):
    """Adds a part modelled about the middle of the back."""
    f.add("Chest", mesh.at(0, 0.92, -0.27 * f.look.bulk), detail)


def backpack(f):
    """With a pale bedroll, which parts the head from the body when seen from behind."""
    on_back(f, f.block(0.48, 0.4, 0.28, WOOD).at(0, -0.08, -0.1))
    on_back(f, rod((-0.3, 0.14, -0.22), (0.3, 0.14, -0.22), 0.125, "#fff0cf", f.round(6, 4)), detail=TINY)


def rockets(f):
    rocket = lathe([(0.09, -0.3), (0.1, 0.22), (0.15, 0.28), (0, 0.62)], [SLATE, WHITE, f.look.accent], f.round(6, 3))
    on_back(f, rocket.turn(x=-24, z=-20).at(0.17, 0, -0.16).pair())


def tanks(f):
    tank = lathe([(0.14, -0.26), (0.14, 0.14), (0, 0.32)], [STEEL, f.look.accent], f.pick(7, 4, 3))
    on_back(f, tank.turn(x=-12).at(0.15, -0.02, -0.14).pair())


def cape(f):
    wide = f.look.bulk
    rows = [[(x * half * wide, y, z * wide + 0.12 * abs(x)) for x in (-1, 0, 1)]
            for half, y, z in ((0.26, 1.2, -0.27), (0.34, 0.85, -0.44), (0.4, 0.48, -0.54))]
    quads = [(top[i], top[i + 1], low[i + 1], low[i]) for top, low in zip(rows, rows[1:]) for i in range(2)]
    f.add("Chest", polygons(quads, f.look.accent).smooth())
    f.add("Chest", polygons([quad[::-1] for quad in quads], darker(f.look.accent)).smooth())


def pauldrons(f):
    pad = dome(0.21 * f.look.bulk, f.look.accent, f.round(8, 5), f.round(2, 1))
    f.limbs("Arm", pad.turn(z=-28).at(0.44, 1.07, 0))


def spiked_pauldrons(f):
    pauldrons(f)
    f.limbs("Arm", rod((0.52, 1.2, 0), (0.8, 1.5, 0), 0.09, WHITE, 5, top=0, caps=False), detail=True)


def boxing_gloves(f):
    glove = sphere(0.2 * f.look.bulk**1.5, f.look.accent, *f.pick((8, 5), (5, 3)))
    f.limbs("Forearm", glove.at(0.4, 0.47, 0))


def badge(f):
    f.add("Chest", stick(plate(star(0.11), GOLD).at(0, 0.93), f.torso), detail=True)


def sash(f):
    f.add("Chest", stick(patch(0.56, 0.11, f.look.accent, 6).turn(z=32).at(0, 0.91), f.torso, 1.5), detail=True)


def coin_emblem(radius):
    """A coin that faces +z."""
    rim = cylinder(radius, radius * 0.3, GOLD, 8).turn(x=90).at(z=-radius * 0.15)
    mark = plate(star(radius * 0.66), AMBER).at(z=radius * 0.15 + 0.01)
    return rim + mark + mark.scale(1, 1, -1)


def sack(f):
    bag = lathe([(0, -0.4), (0.36, -0.3), (0.46, 0), (0.34, 0.28), (0.15, 0.42), (0.28, 0.56), (0, 0.52)],
                ["#e9c27a"] * 3 + [WOOD, "#e9c27a", GOLD], f.pick(8, 4), 180)
    mark = stick(plate(star(0.2), AMBER), bag).turn(y=180)
    on_back(f, (bag + mark if f.fine else bag).turn(x=-24).at(0, 0.12, -0.5))


def coin_pack(f):
    on_back(f, f.pick(coin_emblem(0.4), box(0.66, 0.66, 0.12, GOLD)).turn(x=18).at(0, -0.02, -0.24))


def horns(f):
    sides = f.pick(5, 3)
    horn = (rod((0.34, 0.24, 0), (0.66, 0.38, 0), 0.13, "#fff3d6", sides, top=0.1, caps=False)
            + rod((0.62, 0.32, 0), (0.72, 0.78, 0.05), 0.115, "#fff3d6", sides, top=0, caps=f.fine))
    f.head(horn.pair())


def crown(f):
    points = f.pick(6, 4)
    f.head(lathe([(0.3, 0.28), (0.37, 0.52), (0.3, 0.5), (0, 0.6)], [GOLD, AMBER, RED], f.pick(12, 4)))
    f.head(rod((0, 0.48, 0.32), (0, 0.84, 0.43), 0.13, GOLD, f.pick(4, 3), top=0, caps=False).around(points))


def top_hat(f):
    profile = [(0.3, 0.27), (0.56, 0.3), (0.33, 0.34), (0.34, 0.48), (0.39, 0.86), (0, 0.88)]
    hat = f.look.hat
    f.head(lathe(profile, [darker(hat), hat, f.look.accent, hat, hat], f.pick(10, 6)).turn(x=-14, z=8))


def fuse(f):
    """Turns the head into a bomb."""
    f.head(cylinder(0.14, 0.2, STEEL, f.pick(7, 4)).at(0, 0.42, -0.08))
    f.head(rod((0, 0.6, -0.08), (0.1, 0.82, -0.14), 0.04, "#fff3d6", 4, caps=False), detail=True)
    f.head(extrude(star(0.17), 0.06, GOLD).turn(x=-45).at(0.12, 0.88, -0.15), detail=True)


def bunny_ears(f):
    ear = sphere(0.16, f.look.hat, *f.pick((6, 4), (4, 3))).scale(1, 2.7, 0.6)
    ear += stick(f.oval(0.14, 0.46, PINK), ear, 2)
    f.head(ear.turn(x=-14, z=-14).at(0.27, 0.72, -0.08).pair())


def piggy(f):
    """Snout, ears and a coin going into the slot."""
    snout = cylinder(0.17, 0.18, PINK, f.pick(8, 5)).turn(x=90).scale(1.2, 0.8, 1)
    f.head(snout.at(0, -0.15, 0.36))
    f.head(patch(0.05, 0.1, BLACK).at(0.07, -0.15, 0.55).pair(), detail=True)
    f.head(cone(0.17, 0.3, PINK, f.pick(5, 3)).turn(x=15, z=-35).at(0.28, 0.27, 0.05).pair())
    f.head(box(0.44, 0.08, 0.14, BLACK).at(0, 0.37, -0.02), detail=True)
    f.head(f.pick(coin_emblem(0.24), box(0.4, 0.4, 0.08, GOLD)).at(0, 0.56, -0.02))


def present(f):
    """A gift box, worn as a hat."""
    ribbon = f.look.accent
    parcel = f.block(0.78, 0.42, 0.78, f.look.hat, 0.04) + box(0.16, 0.44, 0.8, ribbon) + box(0.8, 0.44, 0.16, ribbon)
    loop = f.ball(0.13, lighter(ribbon, 0.15)).scale(1.6, 1, 1).turn(z=30).at(0.17, 0.33)
    f.head((parcel + loop.pair()).turn(x=-12, y=12).at(0, 0.46, -0.08))


def leaves(f):
    """Camouflage tucked into a hat."""
    leaf = lathe([(0, 0), (0.16, 0.24), (0, 0.56)], GREEN, 4).scale(1, 1, 0.35).turn(x=38).at(0, 0.28, 0.22)
    for angle in f.pick((85, 130, 180, 230, 275), (120, 180, 240), (130, 230)):
        f.head(leaf.turn(y=angle))
