"""Ground as a single skin: a grid of tiles cut along region borders, with a wall wherever the height steps."""

import math
from dataclasses import dataclass
from functools import cache
from typing import Callable

from kit import mix, rgb
from regions import grain, noise, sides

TILE = 2
# How far past the outline the game camera sees on a tablet, in metres, with some to spare.
SEEN_BESIDE, SEEN_BEHIND, SEEN_AHEAD = 18, 22, 33


def plain(i, j):
    return 1.0


def checker(i, j):
    return 1 + (0.035 if (i + j) % 2 else -0.035) + 0.008 * grain(i, j)


def slabs(i, j):
    return 1 + (0.022 if (i + j) % 2 else -0.022) + 0.03 * grain(i, j)


def rows(i, j):
    return 1.05 if j % 2 else 0.93


@dataclass(frozen=True)
class Surface:
    colour: str
    drift: str  # the colour wanders towards this one in broad clouds
    pattern: Callable = plain  # brightness of the tile in column i, row j
    height: float = 0.0
    wall: str = "#8a6544"  # the face that drops from it to anything lower
    shore: str = None  # its colour at the foot of a wall; a shade of itself when not given

    def colour_at(self, x, z):
        share = min(1, max(0, 0.5 + 0.55 * noise(x, z, 9) + 0.25 * noise(x, z, 3.1)))
        return mix(self.colour, self.drift, share)


def _grid_lines(low, high, before, after):
    """Tile borders over and near the arena; cells twice the size further out."""
    first, last = TILE * (math.floor(low / TILE) - 3), TILE * (math.ceil(high / TILE) + 3)
    wide = 2 * TILE
    return [*reversed(range(first - wide, math.floor(low - before) - wide + 1, -wide)), *range(first, last, TILE),
            *range(last, math.ceil(high + after) + wide - 1, wide)]


def _crossing(region, a, b):
    """Where the border crosses an edge. Both cells on the edge get the same point, so the skin has no cracks."""
    inner, outer = (a, b) if region(*a) < 0 else (b, a)
    for end in (inner, outer):
        if abs(region(*end)) < 1e-3:
            return end
    for _ in range(7):
        middle = ((inner[0] + outer[0]) / 2, (inner[1] + outer[1]) / 2)
        inner, outer = (middle, outer) if region(*middle) < 0 else (inner, middle)
    return outer


def _cut(cell, region):
    """The (corners, is inside) pieces of a convex cell."""
    inside = [region(*corner) < 0 for corner in cell]
    changes = sum(a != b for a, b in sides(inside))
    if changes == 0:
        return [(cell, inside[0])]
    if changes > 2:
        return _cut(cell[:3], region) + _cut([cell[0], *cell[2:]], region)
    pieces = {True: [], False: []}
    for (a, b), (a_inside, b_inside) in zip(sides(cell), sides(inside)):
        pieces[a_inside].append(a)
        if a_inside != b_inside:
            point = _crossing(region, a, b)
            pieces[True].append(point)
            pieces[False].append(point)
    distinct = {side: list(dict.fromkeys(corners)) for side, corners in pieces.items()}
    return [(corners, side) for side, corners in distinct.items() if len(corners) > 2]


class Terrain:
    """`layers` are (region, surface) pairs painted in order over `base`."""

    def __init__(self, outline, base, layers):
        xs, zs = zip(*outline)
        self.columns = _grid_lines(min(xs), max(xs), SEEN_BESIDE, SEEN_BESIDE)
        self.rows = _grid_lines(min(zs), max(zs), SEEN_BEHIND, SEEN_AHEAD)
        self.base = base
        self.layers = [(cache(region), surface) for region, surface in layers]

    def surface_at(self, x, z):
        return next((surface for region, surface in reversed(self.layers) if region(x, z) < 0), self.base)

    def _cells(self):
        cells = [([(x0, z0), (x0, z1), (x1, z1), (x1, z0)], (i, j), self.base)
                 for i, (x0, x1) in enumerate(zip(self.columns, self.columns[1:]))
                 for j, (z0, z1) in enumerate(zip(self.rows, self.rows[1:]))]
        for region, surface in self.layers:
            cells = [(piece, tile, surface if inside else old)
                     for corners, tile, old in cells for piece, inside in _cut(corners, region)]
        return cells

    def faces(self, light):
        """Convex faces as (corners, colours), clockwise seen from outside. `light(x, z)` scales the colours."""
        cells = self._cells()
        owners = {edge: surface for corners, _, surface in cells for edge in sides(corners)}
        shores = set()
        for (a, b), upper in owners.items():
            lower = owners.get((b, a), upper)
            if lower.height < upper.height:
                shores |= {(a, lower.height), (b, lower.height)}
                top = rgb(upper.wall) * (1 + 0.07 * noise(*a, 1.3))
                yield ([(b[0], upper.height, b[1]), (a[0], upper.height, a[1]),
                        (a[0], lower.height, a[1]), (b[0], lower.height, b[1])], [top, top, top * 0.72, top * 0.72])

        def colour(corner, surface):
            if (corner, surface.height) not in shores:
                return surface.colour_at(*corner) * light(*corner)
            return rgb(surface.shore) if surface.shore else surface.colour_at(*corner) * 0.76

        for corners, tile, surface in cells:
            yield ([(x, surface.height, z) for x, z in corners],
                   [colour(corner, surface) * surface.pattern(*tile) for corner in corners])
