"""Shapes for building models, and the writer that saves them as glTF.

Everything is authored in the game's space: metres, x right, y up, z forward. Colours are sRGB, as
"#rrggbb" or three numbers in 0..1. A Mesh never changes; its methods return a new one, and `+` joins:

    tree = cylinder(0.2, 1, "#8a5a33") + cone(0.9, 2, "#3fae4a").at(0, 0.8, 0)
    save("props/tree.glb", tree.flat())
"""

import json
import math
import struct
from dataclasses import dataclass, field, replace
from pathlib import Path

import numpy as np

CONTENT = Path(__file__).resolve().parents[2] / "content"


def rgb(colour):
    if isinstance(colour, str):
        return np.array([int(colour[i:i + 2], 16) for i in (1, 3, 5)]) / 255
    return np.asarray(colour, float)


def mix(a, b, amount):
    return rgb(a) * (1 - amount) + rgb(b) * amount


def darker(colour, amount=0.25):
    """Shades towards a deep violet, which keeps shadows from looking dirty."""
    return mix(colour, "#1a1436", amount)


def lighter(colour, amount=0.25):
    return mix(colour, "#ffffff", amount)


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(x=0, y=0, z=0):
    """Degrees about z, then x, then y. +x tips the top forward, +y turns right, +z tips the top left."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(a), math.cos(a)) for a in map(math.radians, (x, y, z)))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]) @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def swing(start, end):
    """The shortest rotation that takes one direction to another."""
    start, end = unit(start), unit(end)
    if start @ end < -0.999999:
        axis = unit(np.cross(start, (1, 0, 0) if abs(start[0]) < 0.9 else (0, 0, 1)))
        return 2 * np.outer(axis, axis) - np.eye(3)
    x, y, z = np.cross(start, end)
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + cross + cross @ cross / (1 + start @ end)


@dataclass(frozen=True, eq=False)
class Mesh:
    """Loose triangles: every array is indexed [triangle, corner]. (b - a) x (c - a) points outwards."""

    points: np.ndarray = field(default_factory=lambda: np.zeros((0, 3, 3)))
    normals: np.ndarray = field(default_factory=lambda: np.zeros((0, 3, 3)))
    colours: np.ndarray = field(default_factory=lambda: np.zeros((0, 3, 3)))
    bones: np.ndarray = field(default_factory=lambda: np.zeros((0, 3), int))

    def __len__(self):
        return len(self.points)

    def __add__(self, other):
        return join([self, other])

    def _arrays(self):
        return self.points, self.normals, self.colours, self.bones

    def _face_normals(self):
        return np.cross(self.points[:, 1] - self.points[:, 0], self.points[:, 2] - self.points[:, 0])

    def bounds(self):
        return self.points.min((0, 1)), self.points.max((0, 1))

    def transform(self, matrix):
        mesh = replace(self, points=self.points @ matrix.T, normals=unit(self.normals @ np.linalg.inv(matrix)))
        return Mesh(*(a[:, ::-1] for a in mesh._arrays())) if np.linalg.det(matrix) < 0 else mesh

    def at(self, x=0, y=0, z=0):
        return replace(self, points=self.points + (x, y, z))

    def turn(self, x=0, y=0, z=0):
        return self.transform(rotation(x, y, z))

    def scale(self, x, y=None, z=None):
        return self.transform(np.diag((x, x, x) if y is None else (x, y, z)).astype(float))

    def mirror(self):
        return self.scale(-1, 1, 1)

    def pair(self):
        """The mesh together with its mirror image across x = 0."""
        return self + self.mirror()

    def around(self, count):
        """Copies spread evenly about the y axis."""
        return join(self.turn(y=360 * i / count) for i in range(count))

    def paint(self, colour, where=None):
        """Recolours every triangle, or those whose centre passes `where(x, y, z)` (given arrays)."""
        colours = self.colours.copy()
        colours[slice(None) if where is None else where(*self.points.mean(1).T)] = rgb(colour)
        return replace(self, colours=colours)

    def keep(self, where):
        """Only the triangles whose centre passes `where(x, y, z)`."""
        kept = where(*self.points.mean(1).T)
        return Mesh(*(a[kept] for a in self._arrays()))

    def fade(self, amount=0.25):
        """Darkens towards the bottom: a cheap stand-in for ambient occlusion."""
        low, high = self.bounds()
        depth = (high[1] - self.points[..., 1:2]) / max(high[1] - low[1], 1e-9)
        return replace(self, colours=darker(self.colours, depth * amount))

    def flat(self):
        return replace(self, normals=np.repeat(unit(self._face_normals())[:, None], 3, 1))

    def glowing(self):
        """Lit evenly, as if every face looked at the sky."""
        return replace(self, normals=np.zeros_like(self.normals) + (0, 1, 0))

    def smooth(self, crease=180):
        """Averages the normals of faces that meet at less than `crease` degrees."""
        faces = np.repeat(unit(self._face_normals()), 3, 0)
        ahead, behind = (unit(np.roll(self.points, step, 1) - self.points) for step in (-1, 1))
        angles = np.arccos(np.clip((ahead * behind).sum(-1), -1, 1)).reshape(-1, 1)
        _, places = np.unique(self.points.reshape(-1, 3).round(5) + 0.0, axis=0, return_inverse=True)
        places, normals = places.ravel(), faces.copy()
        for place in np.unique(places):
            corners = np.flatnonzero(places == place)
            near = faces[corners] @ faces[corners].T >= math.cos(math.radians(crease)) - 1e-6
            normals[corners] = near @ (faces[corners] * angles[corners])
        return replace(self, normals=unit(normals).reshape(-1, 3, 3))

    def bind(self, bone):
        """Ties the whole mesh to the bone with this index."""
        return replace(self, bones=np.full_like(self.bones, bone))


def join(meshes):
    return Mesh(*(np.concatenate(arrays) for arrays in zip(*(m._arrays() for m in [Mesh(), *meshes]))))


def polygons(faces, colour):
    """Flat-shaded convex faces, each a list of points, clockwise as seen from outside."""
    points = np.array([(f[0], f[i], f[i + 1]) for f in faces for i in range(1, len(f) - 1)], float)
    mesh = Mesh(points, points, np.zeros_like(points) + rgb(colour), np.zeros(points.shape[:2], int))
    solid = np.linalg.norm(mesh._face_normals(), axis=1) > 1e-10
    return Mesh(*(a[solid] for a in mesh._arrays())).flat()


def loft(rings, colour):
    """Skins closed rings of points, listed from the bottom, each clockwise as seen from above.

    `colour` may be a list, with one colour for each band between two rings.
    """
    colours = colour if isinstance(colour, list) else [colour] * (len(rings) - 1)
    return join(polygons([(low[i - 1], low[i], high[i], high[i - 1]) for i in range(len(low))], band)
                for low, high, band in zip(rings, rings[1:], colours))


def lathe(profile, colour, sides=8, crease=62):
    """Spins (radius, y) points, listed from the bottom, about y. A radius of 0 closes an end."""
    angles = (np.arange(sides) + 0.5) * math.tau / sides
    rings = [[(r * math.sin(a), y, r * math.cos(a)) for a in angles] for r, y in profile]
    return loft(rings, colour).smooth(crease)


def disc(radius, colour, sides=8):
    """A one-sided disc at y = 0 that faces up."""
    angles = (np.arange(sides) + 0.5) * math.tau / sides
    return polygons([[(radius * math.sin(a), 0, radius * math.cos(a)) for a in angles]], colour)


def cylinder(radius, height, colour, sides=8, top=None, bevel=0):
    """Stands on y = 0. `top` is the radius of the upper end; `bevel` chamfers that end."""
    top = radius if top is None else top
    rim = [(top, height - bevel), (top - bevel, height)] if bevel else [(top, height)]
    return (lathe([(radius, 0), *rim], colour, sides, 75) + disc(radius, colour, sides).turn(z=180)
            + disc(top - bevel, colour, sides).at(y=height))


def cone(radius, height, colour, sides=8):
    """Stands on y = 0."""
    return lathe([(radius, 0), (0, height)], colour, sides, 180) + disc(radius, colour, sides).turn(z=180)


def sphere(radius, colour, sides=8, rings=5):
    """Centred on the origin."""
    angles = np.linspace(0, math.pi, rings + 1)
    return lathe([(radius * math.sin(a), -radius * math.cos(a)) for a in angles], colour, sides, 180)


def dome(radius, colour, sides=8, rings=3):
    """The upper half of a sphere, open below."""
    angles = np.linspace(0, math.pi / 2, rings + 1)
    return lathe([(radius * math.cos(a), radius * math.sin(a)) for a in angles], colour, sides, 180)


def torus(radius, thickness, colour, sides=10, rings=4):
    """Lies flat about the origin. `thickness` is the radius of the tube."""
    angles = np.linspace(0, math.tau, rings + 1)
    return lathe([(radius + thickness * math.cos(a), thickness * math.sin(a)) for a in angles], colour, sides, 180)


def rod(start, end, radius, colour, sides=6, top=None, caps=True):
    """A cylinder between two points. `top` is the radius at `end`; 0 makes a spike."""
    span, top = np.subtract(end, start), radius if top is None else top
    length = np.linalg.norm(span)
    mesh = lathe([(radius, 0), (top, length)], colour, sides, 180)
    if caps:
        mesh += disc(radius, colour, sides).turn(z=180)
    if caps and top:
        mesh += disc(top, colour, sides).at(y=length)
    return mesh.transform(swing((0, 1, 0), span)).at(*start)


def box(width, height, depth, colour, bevel=0, taper=1):
    """Centred on the origin: 12 triangles, or 44 with a softly shaded bevel. `taper` scales the top."""
    half = np.array([width, height, depth]) / 2

    def corner(signs, axis):
        """The corner's point on the side that faces along `axis`."""
        return signs * (half - bevel * (np.arange(3) != axis))

    faces = []
    for axis in range(3):
        quad = [np.roll((1, u, v), axis) for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        along = np.arange(3) == axis
        faces += [[corner(np.where(along, side, signs), axis) for signs in quad] for side in (-1, 1)]
        for signs in quad:
            ends, a, b = (signs, np.where(along, -1, signs)), (axis + 1) % 3, (axis + 2) % 3
            faces.append([corner(ends[0], a), corner(ends[0], b), corner(ends[1], b), corner(ends[1], a)])
            if axis == 0:
                faces += [[corner(end, i) for i in range(3)] for end in ends]
    mesh = polygons([f if np.cross(f[1] - f[0], f[2] - f[0]) @ f[0] > 0 else f[::-1] for f in faces], colour)
    points = mesh.points.copy()
    points[..., ::2] *= 1 + (taper - 1) * (points[..., 1:2] / height + 0.5)
    if not bevel:
        return replace(mesh, points=points).flat()
    return replace(mesh, points=points, normals=np.sign(mesh.points) * (abs(mesh.points) > half - bevel / 2))


def _triangulate(outline):
    """Clips the ears off an anticlockwise outline."""
    def turn(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])

    left = list(outline)
    while len(left) > 2:
        for i in range(len(left)):
            a, b, c = left[i - 2], left[i - 1], left[i]
            if turn(a, b, c) >= 0 and not any(min(turn(a, b, p), turn(b, c, p), turn(c, a, p)) >= 0
                                              for p in left if p not in (a, b, c)):
                yield a, b, c
                del left[i - 1]
                break
        else:
            raise ValueError("the outline crosses itself")


def _anticlockwise(outline):
    outline = [tuple(p) for p in outline]
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


def plate(outline, colour):
    """A one-sided shape of (x, y) points at z = 0 that faces +z. It may be concave."""
    return polygons([[(x, y, 0) for x, y in ear] for ear in _triangulate(_anticlockwise(outline))], colour)


def extrude(outline, depth, colour):
    """An outline of (x, y) points given thickness along z, centred on z = 0."""
    front = plate(outline, colour).at(z=depth / 2)
    rings = [[(x, y, z) for x, y in _anticlockwise(outline)] for z in (-depth / 2, depth / 2)]
    return front + front.scale(1, 1, -1) + loft(rings, colour)


def star(radius, points=5, inner=0.48):
    """An outline for `plate` or `extrude`."""
    reach = [radius, radius * inner] * points
    return [(r * math.sin(i * math.pi / points), r * math.cos(i * math.pi / points)) for i, r in enumerate(reach)]


def _quaternion(m):
    """The rotation matrix as (x, y, z, w)."""
    x, y, z = m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1]
    products = np.empty((4, 4))
    products[:3, :3] = m + m.T + np.eye(3) * (1 - np.trace(m))
    products[3] = products[:, 3] = x, y, z, 1 + np.trace(m)
    return unit(products[np.argmax(np.diag(products))])


class _Glb:
    """One glTF file being filled. glTF is right-handed, so x is negated on the way in."""

    FLIP = np.array([-1, 1, 1])
    COMPONENTS = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
    TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
    VERTICES, INDICES = 34962, 34963

    def __init__(self):
        self.data = bytearray()
        self.json = {"asset": {"version": "2.0", "generator": "Torvane"}, "scene": 0, "scenes": [{"nodes": []}]}

    def add(self, table, entry):
        self.json.setdefault(table, []).append(entry)
        return len(self.json[table]) - 1

    def node(self, entry, parent=None):
        index = self.add("nodes", entry)
        if parent is None:
            self.json["scenes"][0]["nodes"].append(index)
        else:
            self.json["nodes"][parent].setdefault("children", []).append(index)

    def accessor(self, values, dtype="float32", target=None, bounded=False):
        values = (np.round(values, 5) + 0.0).astype(dtype).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": values.nbytes}
        self.data += values.tobytes() + bytes(-values.nbytes % 4)
        entry = {"bufferView": self.add("bufferViews", view | ({"target": target} if target else {})),
                 "componentType": self.COMPONENTS[dtype], "count": len(values), "type": self.TYPES[values.shape[1]]}
        if bounded:
            entry |= {"min": values.min(0).tolist(), "max": values.max(0).tolist()}
        return self.add("accessors", entry)

    def skeleton(self, bones, skinned):
        names = list(bones)
        for name, (parent, position) in bones.items():
            offset = np.subtract(position, bones[parent][1] if parent else 0) * self.FLIP
            self.node({"name": name, "translation": (offset.round(5) + 0.0).tolist()},
                      names.index(parent) if parent else None)
        if skinned:
            unbind = np.tile(np.eye(4), (len(bones), 1, 1))
            unbind[:, 3, :3] = [-self.FLIP * position for _, position in bones.values()]
            self.add("skins", {"joints": list(range(len(bones))), "inverseBindMatrices": self.accessor(unbind)})

    def mesh(self, name, mesh, skinned):
        srgb = mesh.colours.clip(0, 1)
        linear = np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)
        corners = np.dstack([mesh.points * self.FLIP, mesh.normals * self.FLIP, linear, mesh.bones])[:, ::-1]
        welded = {}
        indices = [welded.setdefault(tuple(corner), len(welded)) for corner in corners.reshape(-1, 10).round(4)]
        vertices = np.array(list(welded))
        attributes = {"POSITION": self.accessor(vertices[:, :3], target=self.VERTICES, bounded=True),
                      "NORMAL": self.accessor(unit(vertices[:, 3:6]), target=self.VERTICES),
                      "COLOR_0": self.accessor(vertices[:, 6:9], target=self.VERTICES)}
        if skinned:
            first = np.tile((1, 0, 0, 0), (len(vertices), 1))
            attributes["JOINTS_0"] = self.accessor(first * vertices[:, 9:], "uint8", self.VERTICES)
            attributes["WEIGHTS_0"] = self.accessor(first, target=self.VERTICES)
        indices = self.accessor(indices, "uint16" if len(vertices) < 65535 else "uint32", self.INDICES)
        self.json["materials"] = [{"name": "Toon", "pbrMetallicRoughness": {"metallicFactor": 0}}]
        primitive = {"attributes": attributes, "indices": indices, "material": 0}
        index = self.add("meshes", {"name": name, "primitives": [primitive]})
        self.node({"name": name, "mesh": index} | ({"skin": 0} if skinned else {}))

    def clip(self, name, clip, bones):
        times = self.accessor(clip["times"], bounded=True)
        samplers, channels = [], []

        def channel(bone, path, values):
            channels.append({"sampler": len(samplers), "target": {"node": list(bones).index(bone), "path": path}})
            samplers.append({"input": times, "output": self.accessor(values), "interpolation": "LINEAR"})

        for bone, matrices in clip["rotations"].items():
            keys = np.array([_quaternion(m) for m in matrices]) * (1, -1, -1, 1)
            for previous, key in zip(keys, keys[1:]):
                key *= -1 if previous @ key < 0 else 1
            channel(bone, "rotation", keys)
        for bone, positions in clip["translations"].items():
            channel(bone, "translation", np.array(positions) * self.FLIP)
        self.add("animations", {"name": name, "samplers": samplers, "channels": channels})

    def bytes(self):
        text = json.dumps(self.json | {"buffers": [{"byteLength": len(self.data)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.data), b"BIN") + self.data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def save(path, meshes, skeleton=None, clips=None):
    """Writes content/models/<path>.

    `meshes` is one Mesh or {name: Mesh}. `skeleton` is {bone: (parent, rest position in the model)}, parents
    first. `clips` is {name: {"times": [...], "rotations": {bone: [matrix]}, "translations": {bone: [point]}}}.
    """
    path = CONTENT / "models" / path
    glb = _Glb()
    if skeleton:
        glb.skeleton(skeleton, skinned=bool(meshes))
    for name, mesh in ({path.stem: meshes} if isinstance(meshes, Mesh) else meshes).items():
        glb.mesh(name, mesh, skinned=bool(skeleton))
    for name, clip in (clips or {}).items():
        glb.clip(name, clip, skeleton)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(glb.bytes())
