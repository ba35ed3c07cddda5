"""A small toon renderer for kit meshes: the shop and card pictures, and contact sheets for judging models.

    write_png("trees.png", sheet([render(tree, pitch=GAME_PITCH) for tree in trees]))
"""

import struct
import zlib
from pathlib import Path

import numpy as np

from kit import rgb, rotation, unit

GAME_PITCH = 55
INK = rgb("#1c1838")
SHADOW = np.array([0.7, 0.66, 0.8])
LIGHT = unit((-0.45, 0.7, -0.62))  # Towards the lamp, as the camera sees it.


def _rasterise(points, attributes, width, height):
    """Each pixel's depth (infinite where empty) and interpolated attributes. Back faces are skipped."""
    depth = np.full((height, width), np.inf)
    surface = np.zeros((height, width, attributes.shape[-1]), np.float32)
    for corners, values in zip(points, attributes):
        (ax, ay), (bx, by), (cx, cy) = corners[:, :2]
        area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
        left, right = max(int(min(ax, bx, cx)), 0), min(int(max(ax, bx, cx)) + 1, width)
        top, bottom = max(int(min(ay, by, cy)), 0), min(int(max(ay, by, cy)) + 1, height)
        if area < 1e-9 or left >= right or top >= bottom:
            continue
        x, y = np.arange(left, right) + 0.5, np.arange(top, bottom)[:, None] + 0.5
        a = ((bx - x) * (cy - y) - (by - y) * (cx - x)) / area
        b = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) / area
        weights = np.dstack([a, b, 1 - a - b])
        z, window = weights @ corners[:, 2], np.s_[top:bottom, left:right]
        seen = (weights.min(-1) >= -1e-7) & (z < depth[window])
        depth[window][seen] = z[seen]
        surface[window][seen] = weights[seen] @ values
    return depth, surface


def _nearest(depth, radius):
    """The least depth within about `radius` pixels, grown as an octagon."""
    for step in range(round(radius)):
        padded = np.pad(depth, 1, constant_values=np.inf)
        across = np.minimum(np.minimum(padded[:, :-2], padded[:, 2:]), padded[:, 1:-1])
        column = across if step % 2 else padded[:, 1:-1]
        depth = np.minimum(np.minimum(column[:-2], column[2:]), across[1:-1])
    return depth


def _shade(colours, normals):
    def step(values, edge, softness):
        return np.clip((values - edge) / softness + 0.5, 0, 1)[..., None]

    facing = normals @ LIGHT
    lit = 0.7 * step(facing, 0.14, 0.16) + 0.3 * step(facing, 0.62, 0.5)
    shine = 0.2 * step(normals @ unit(LIGHT + (0, 0, -0.6)), 0.965, 0.02)
    rim = 0.16 * step(normals @ unit((0.85, 0.3, 0.4)), 0.55, 0.15)
    colours = colours * (SHADOW + (1.04 - SHADOW) * lit)
    return colours + (1 - colours) * (shine + rim)


def render(mesh, size=256, yaw=150, pitch=15, outline=0.012, margin=0.04, frame=None, samples=3):
    """An RGBA picture (floats, transparent around the mesh) from an orthographic camera.

    `size` is a side or (width, height). Yaw 0 looks along +z, at a model's back. `outline` and `margin` are
    fractions of the width. The mesh is fitted to the picture unless `frame` gives (centre, width in metres).
    """
    width, height = np.broadcast_to(size, 2) * samples
    camera = rotation(pitch, yaw)
    points = mesh.points @ camera
    if frame:
        centre, scale = np.asarray(frame[0]) @ camera, width / frame[1]
    else:
        low, high = points.min((0, 1)), points.max((0, 1))
        centre, scale = (low + high) / 2, min((np.array([width, height]) - 2 * margin * width) / (high - low)[:2])
    points = (points - centre) * (scale, -scale, scale) + (width / 2, height / 2, 0)
    depth, surface = _rasterise(points, np.dstack([mesh.colours, mesh.normals @ camera]), width, height)

    picture = np.zeros((height, width, 4), np.float32)
    solid = np.isfinite(depth)
    picture[np.isfinite(_nearest(depth, outline * width))] = *INK, 1
    picture[solid, :3] = _shade(surface[solid, :3], unit(surface[solid, 3:]))
    if outline:
        overhung = solid & (_nearest(depth, outline * width * 0.4) < depth - outline * width * 4)
        picture[overhung, :3] = picture[overhung, :3] * 0.25 + INK * 0.75

    picture = picture.reshape(height // samples, samples, width // samples, samples, 4).mean((1, 3))
    alpha = picture[..., 3:]
    picture[..., :3] = np.where(alpha > 0, picture[..., :3] / np.maximum(alpha, 1e-6), INK)
    return picture


def sheet(pictures, columns=8, background="#b9d98a"):
    """Pictures of one size, laid out in rows on a plain background."""
    height, width, _ = pictures[0].shape
    page = np.ones((-(-len(pictures) // columns) * height, min(columns, len(pictures)) * width, 4))
    page[..., :3] = rgb(background)
    for i, picture in enumerate(pictures):
        top, left = i // columns * height, i % columns * width
        cell = page[top:top + height, left:left + width, :3]
        cell += (picture[..., :3] - cell) * picture[..., 3:]
    return page


def write_png(path, picture):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    height, width, _ = picture.shape
    rows = b"".join(b"\0" + row.tobytes() for row in (picture.clip(0, 1) * 255).round().astype(np.uint8))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
                           + chunk(b"IEND", b""))
