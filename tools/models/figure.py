"""What the character themes share: the palette, a unit's Look, and the Figure that parts are added to."""

import math
from dataclasses import dataclass, replace

import numpy as np

from kit import Mesh, box, plate, polygons, sphere, star, unit
from rig import BONE

BLUE, SKY, NAVY, TEAL = "#2f86ff", "#62c4ff", "#27479e", "#1cc3d6"
RED, CRIMSON, WINE = "#f23d3d", "#c4223a", "#6e1f38"
GOLD, AMBER, ORANGE = "#ffd02e", "#f0a01c", "#ff8326"
WHITE, PALE, STEEL, SLATE, BLACK = "#ffffff", "#e2ebf7", "#aebbd0", "#56607c", "#2a2840"
GREEN, WOOD, LEATHER, PINK = "#62c93f", "#c9803c", "#7d4a2c", "#ff8fa3"

HEAD_CENTRE = (0, 1.53, 0.02)
# Levels of detail: the full model, the cheap form drawn in crowds, and the cheapest, for a great crowd far off.
BODY, CROWD, TINY = 0, 1, 2


@dataclass(frozen=True)
class Look:
    """One unit kind in one theme."""

    main: str  # The side's colour: jacket or hull.
    dark: str  # Trousers or joints.
    hat: str
    accent: str
    gear: tuple  # Functions that each add something to a Figure, in order.
    mood: str = "keen"  # "keen", "angry" or "happy".
    skin: str = "#ffcb9e"  # A robot's eyes glow in this colour.
    bulk: float = 1


class Figure:
    """A character being put together at one level of detail."""

    def __init__(self, look, level, polish):
        self.look, self.level, self.polish = look, level, polish
        self.mesh = Mesh()
        self.skull = self.torso = Mesh()  # Surfaces for decals; the skull is about the head's centre.

    @property
    def fine(self):
        return self.level == BODY

    def pick(self, fine, crowd, tiny=None):
        """A tiny figure takes the crowd's choice unless told otherwise."""
        return (fine, crowd, crowd if tiny is None else tiny)[self.level]

    def round(self, fine, crowd, tiny=None):
        """The number of sides for a round part. Unless told otherwise, a tiny figure has a third fewer than a crowd."""
        return self.pick(fine, crowd, max(min(crowd, 3), crowd - crowd // 3) if tiny is None else tiny) * self.polish

    @property
    def sides(self):
        """For anything as wide as the head."""
        return self.round(12, 8, 6)

    def add(self, bone, mesh, detail=False):
        """A `detail` is left out at its level and below: True, or CROWD, drops it from crowds and TINY from tiny
        figures only. Below the full model, hard edges are smoothed too, so that faces share vertices."""
        if self.fine:
            self.mesh += mesh.bind(BONE[bone])
        elif not detail or self.level < detail:
            self.mesh += mesh.smooth().bind(BONE[bone])

    def head(self, mesh, detail=False):
        """Adds a part that was modelled about the head's centre."""
        self.add("Head", mesh.at(*HEAD_CENTRE), detail)

    def limbs(self, bone, mesh, detail=False):
        """Adds a right limb's part, and its mirror image on the left."""
        self.add(bone + "R", mesh, detail)
        self.add(bone + "L", mesh.mirror(), detail)

    def face(self, decal, layer=1, detail=False):
        self.head(stick(decal, self.skull, layer), detail)

    def ball(self, radius, colour):
        return sphere(radius, colour, self.round(6, 4), self.round(4, 2)).scale(self.pick(1, 1.18))

    def block(self, width, height, depth, colour, bevel=0.06, taper=1):
        return box(width, height, depth, colour, self.pick(bevel, 0), taper)

    def oval(self, width, height, colour):
        sides = self.round(8, 5)
        angles = [(i + 0.5) * math.tau / sides for i in range(sides)]
        return plate([(width / 2 * math.sin(a), height / 2 * math.cos(a)) for a in angles], colour)


def patch(width, height, colour, strips=1):
    """A rectangular decal, cut into upright strips so that it can bend."""
    edges, y = np.linspace(-width / 2, width / 2, strips + 1), height / 2
    return polygons([[(a, -y, 0), (b, -y, 0), (b, y, 0), (a, y, 0)] for a, b in zip(edges, edges[1:])], colour)


def star_decal(radius, colour):
    """Fanned from its middle, so that it can drape over a dome."""
    tips = [(x, y, 0) for x, y in star(radius)]
    return polygons([[(0, 0, 0), tips[i], tips[i - 1]] for i in range(len(tips))], colour)


def stick(decal, surface, layer=1):
    """Lays a flat decal on the front of a surface. Higher layers lie over lower ones."""
    front = surface.keep(lambda x, y, z: np.cross(*np.moveaxis(np.diff(surface.points[..., :2], axis=1), 1, 0)) > 1e-8)
    to_weights = np.linalg.inv(np.dstack([front.points[..., :2], np.ones((len(front), 3))]))
    points, normals = decal.points.copy(), decal.normals.copy()
    for point, normal in zip(points.reshape(-1, 3), normals.reshape(-1, 3)):
        weights = np.array([point[0], point[1], 1]) @ to_weights
        depths = (weights * front.points[..., 2]).sum(1)
        hit = np.argmax(1000 * np.minimum(weights.min(1), 0) + depths)
        normal[:] = unit(weights[hit] @ front.normals[hit])
        point[2] = depths[hit] + 0.008 + 0.012 * layer
    return replace(decal, points=points, normals=normals)


def stick_on_top(decal, surface):
    """Lays a flat decal on top of a surface, upright to a camera behind the character."""
    return stick(decal, surface.turn(y=180).turn(x=90), 2).turn(x=-90).turn(y=180)


def build(body, look, level=BODY, polish=1):
    """The mesh of one character: a theme's `body`, dressed in the look's gear. Pictures raise `polish`."""
    figure = Figure(look, level, polish)
    for part in (body, *look.gear):
        part(figure)
    return figure.mesh
