"""Areas of the ground plan. A region is a function of (x, z): the distance to its border, negative inside."""

import math


def grain(i, j):
    """A fixed random number in -1..1 for a pair of whole numbers."""
    n = (i * 374761393 + j * 668265263) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 32767.5 - 1


def noise(x, z, size):
    """Smooth noise in -1..1 with features about `size` metres across."""
    (i, u), (j, v) = divmod(x / size, 1), divmod(z / size, 1)
    i, j, u, v = int(i), int(j), u * u * (3 - 2 * u), v * v * (3 - 2 * v)
    near = grain(i, j) * (1 - u) + grain(i + 1, j) * u
    far = grain(i, j + 1) * (1 - u) + grain(i + 1, j + 1) * u
    return near * (1 - v) + far * v


def sides(points):
    """The (start, end) pairs round a closed outline."""
    return list(zip(points, points[1:] + points[:1]))


def circle(x, z, radius, count, start=0.0, sweep=360.0):
    """Points on a circle, anticlockwise from +x. An arc includes both of its ends."""
    step = sweep / (count if sweep == 360 else count - 1)
    angles = [math.radians(start + step * i) for i in range(count)]
    return [(round(x + radius * math.cos(a), 2), round(z + radius * math.sin(a), 2)) for a in angles]


def mirrored(right):
    """A symmetric outline from its right half, given from the bottom up."""
    return right + [(-x, z) for x, z in reversed(right)]


def _to_segment(x, z, a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    t = min(1, max(0, ((x - a[0]) * dx + (z - a[1]) * dz) / (dx * dx + dz * dz)))
    return math.hypot(x - a[0] - t * dx, z - a[1] - t * dz)


def polygon(points):
    edges = sides(points)

    def distance(x, z):
        crossings = sum((a[1] > z) != (b[1] > z) and x < a[0] + (z - a[1]) * (b[0] - a[0]) / (b[1] - a[1])
                        for a, b in edges)
        return min(_to_segment(x, z, a, b) for a, b in edges) * (-1 if crossings % 2 else 1)

    return distance


def rectangle(left, bottom, right, top):
    """Includes its border, so that one laid along tile edges keeps square corners."""
    return lambda x, z: max(left - x, x - right, bottom - z, z - top) - 1e-4


def disc(cx, cz, radius):
    return lambda x, z: math.hypot(x - cx, z - cz) - radius


def trail(width, *points):
    return lambda x, z: min(_to_segment(x, z, a, b) for a, b in zip(points, points[1:])) - width / 2


def grown(region, metres):
    return lambda x, z: region(x, z) - metres


def ragged(region, amount=0.6, size=3.5):
    return lambda x, z: region(x, z) + amount * noise(x + 11, z + 7, size)


def beyond(region):
    return lambda x, z: -region(x, z)


def patch(x, z, radius):
    return ragged(disc(x, z, radius), radius * 0.22, 2.7)


def river(width, *points):
    return ragged(trail(width, *points), 1.0, 6)
