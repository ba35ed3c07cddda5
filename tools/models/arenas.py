"""Exports the arenas and their props, each as a model and a template. Arguments pick single stages."""

import json
import math
import random
import sys
from dataclasses import replace

import numpy as np

from kit import CONTENT, Mesh, darker, join, save, unit
from layouts import LAYOUTS
from places import PLACES
from props import PROPS
from regions import grown, polygon, ragged, sides
from scenery import LANDMARKS
from terrain import Terrain

TRIANGLE_BUDGET = 9000
VERGE = 0.8  # the floor runs this far past the outline, and carries the edging
CLEAR_START = 5
# Flat things lie this far above the ground: enough for the depth buffer, and under the units' own shadows.
MARKING_LIFT, SHADOW_LIFT = 0.008, 0.016


def seen(mesh):
    """Drops the faces that no camera looking north and down can see."""
    views = unit([(x, y, -1) for x in (-0.9, 0.9) for y in (0.5, 5)])
    return mesh.keep(lambda *_: (mesh.flat().normals[:, 0] @ views.T).max(1) > 0)


def shaded_faces(faces):
    """A mesh from (corners, colours) faces, with a colour for every corner."""
    fans = np.array([[(corners[k], colours[k]) for k in (0, i, i + 1)]
                     for corners, colours in faces for i in range(1, len(corners) - 1)], float)
    points, colours = fans[:, :, 0], fans[:, :, 1]
    mesh = Mesh(points, points, colours, np.zeros(points.shape[:2], int))
    area = np.linalg.norm(np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0]), axis=1)
    return mesh.keep(lambda *_: area > 1e-6).flat()


def reach(mesh):
    return np.hypot(mesh.points[..., 0], mesh.points[..., 2]).max()


class Arena:
    def __init__(self, name):
        self.name, self.layout = name, LAYOUTS[name]
        self.place = PLACES[self.layout.place]
        self.random = random.Random(name)
        self.distance = polygon(self.layout.outline)
        floor = [(self.place.drifts or "floor", grown(self.distance, VERGE))]
        if self.place.drifts:
            floor.append(("floor", ragged(grown(self.distance, -0.9), 1.5, 3.4)))
        layers = [*self.place.terraces(self.distance), *self.layout.around, *floor, *self.layout.floor]
        surfaces = self.place.surfaces
        self.terrain = Terrain(self.layout.outline, surfaces["outside"],
                               [(region, surfaces[key]) for key, region in layers])
        self.taken = []  # (x, z, radius) of whatever stands or lies on the ground
        self.shadows = 0

    def height(self, x, z):
        return self.terrain.surface_at(x, z).height

    def light(self, x, z):
        """The ground darkens softly towards the edging."""
        return 1 - 0.13 * math.exp(-((self.distance(x, z) - VERGE) / 2) ** 2)

    def is_free(self, x, z, radius):
        return all(math.hypot(x - a, z - b) > radius + r for a, b, r in self.taken)

    def shadow(self, mesh, x, z):
        """A patch where the sun throws the model, darkest at its foot. It shrinks to stay on one surface."""
        surface = self.terrain.surface_at(x, z)
        sun = np.array(self.place.lighting["direction"])
        points = mesh.points.reshape(-1, 3)
        thrown = points[:, ::2] - points[:, 1:2].clip(0) * sun[::2] / sun[1] * 0.8
        rim = []
        for angle in np.arange(8) * math.tau / 8:
            towards = np.array([math.sin(angle), math.cos(angle)])
            point = thrown[np.argmax(thrown @ towards)] + 0.2 * towards + (x, z)
            for _ in range(6):
                if self.terrain.surface_at(*point) != surface:
                    point = point * 0.7 + np.array((x, z)) * 0.3
            rim.append(point)
        self.shadows += 1
        y = surface.height + SHADOW_LIFT + (0.008 * (self.shadows % 7) if self.distance(x, z) > 0 else 0)
        ground = surface.colour_at(x, z) * self.light(x, z)
        colours = [darker(ground, 0.42), darker(ground, 0.17), darker(ground, 0.17)]
        return shaded_faces(([(x, y, z), (a[0], y, a[1]), (b[0], y, b[1])], colours) for a, b in sides(rim))

    def stand(self, mesh, x, z):
        standing = mesh.at(x, self.height(x, z), z)
        return seen(standing + self.shadow(mesh, x, z) if mesh.bounds()[1][1] > 1.4 else standing)

    def edging(self):
        for number, ((ax, az), (bx, bz)) in enumerate(sides(self.layout.outline)):
            length = math.hypot(bx - ax, bz - az)
            count, along = max(1, round(length / 2.5)), np.array([bx - ax, bz - az]) / length
            outward = np.array([along[1], -along[0]])
            for i in range(count):
                start = (ax, az) + along * length * i / count + outward * 0.35
                drop = self.height(*(start + along * length / count / 2 + outward * 1.3))
                piece = self.place.fence if drop == 0 else self.place.brink if drop < 0 else self.place.scree
                if piece:
                    # Sides differ a little in height, or their tops would flicker where they cross.
                    mesh = piece(length / count, self.random).scale(1, 1 + 0.06 * (number % 3), 1)
                    yield mesh.turn(y=-math.degrees(math.atan2(along[1], along[0]))).at(start[0], 0, start[1])

    def fixtures(self):
        """The markings, the landmarks and the shadows of the cover."""
        for name, x, z, yaw in self.layout.marks:
            yield self.place.markings[name].turn(y=yaw).at(x, MARKING_LIFT, z)
        for name, x, z, yaw in self.layout.landmarks:
            self.taken.append((x, z, reach(LANDMARKS[name]) * 0.9))
            yield self.stand(LANDMARKS[name].turn(y=yaw), x, z)
        for name, x, z, yaw in self.layout.cover:
            mesh = PROPS[self.place.folder][name][0]
            self.taken.append((x, z, reach(mesh)))
            yield self.shadow(mesh.turn(y=yaw), x, z)

    def spots(self, table, count):
        """Random (x, z, entry) on the surfaces that `table` names."""
        entries = {self.place.surfaces[key]: entry for key, entry in table.items()}
        columns, rows = self.terrain.columns, self.terrain.rows
        for _ in range(count):
            x, z = self.random.uniform(columns[0], columns[-1]), self.random.uniform(rows[0], rows[-1])
            if entry := entries.get(self.terrain.surface_at(x, z)):
                yield x, z, entry

    def litter(self):
        area = (self.terrain.columns[-1] - self.terrain.columns[0]) * (self.terrain.rows[-1] - self.terrain.rows[0])
        for x, z, models in self.spots(self.place.litter, area // 12):
            if self.distance(x, z) < 3:
                mesh = self.random.choice(models).turn(y=self.random.uniform(-35, 35))
                mesh = mesh.scale(self.random.uniform(0.8, 1.3))
                mesh = replace(mesh, normals=unit(mesh.normals + (0, 1, 0)))  # lit like the ground it lies on
                yield mesh.at(x, self.height(x, z), z)

    def growth(self):
        """Scattered scenery, roughly nearest first, so that it thins out far away when the budget runs short."""
        spots = sorted(self.spots(self.place.growth, 6000),
                       key=lambda s: self.distance(*s[:2]) * self.random.uniform(0.1, 1) ** 2)
        for x, z, (spacing, models) in spots:
            distance = self.distance(x, z)
            mesh = self.random.choice(models).scale(self.random.uniform(0.85, 1.1) + 0.012 * distance)
            radius, top = reach(mesh), mesh.bounds()[1][1] + self.height(x, z)
            hides_arena = min(self.distance(x, z + top * 0.7), distance) < VERGE + radius * 0.8
            surface = self.terrain.surface_at(x, z)
            room = spacing / 2 * (1 + 0.04 * distance)
            if hides_arena or not self.is_free(x, z, room) or any(
                    self.terrain.surface_at(x + a * radius * 0.7, z + b * radius * 0.7) != surface
                    for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                continue
            self.taken.append((x, z, room))
            yield self.stand(mesh.turn(y=self.random.uniform(-40, 40)), x, z)

    def mesh(self):
        parts = [shaded_faces(self.terrain.faces(self.light))
                 + seen(join([*self.edging(), *self.fixtures(), *self.litter()]))]
        left = TRIANGLE_BUDGET - len(parts[0])
        for part in self.growth():
            left -= len(part)
            if left < 0:
                break
            parts.append(part)
        return join(parts)

    def check(self):
        """Refuses a layout that crowds the start, or puts cover or a landmark on the wrong side of the edge."""
        faults = ["the edge is too near the start"] if self.distance(0, 0) > -CLEAR_START else []
        for name, x, z, _ in self.layout.cover:
            if self.distance(x, z) > 0 or math.hypot(x, z) < CLEAR_START + reach(PROPS[self.place.folder][name][0]):
                faults.append(f"{name} at {x}, {z} is outside or too near the start")
        faults += [f"{name} at {x}, {z} is inside" for name, x, z, _ in self.layout.landmarks
                   if self.distance(x, z) < VERGE]
        if faults:
            raise ValueError(f"{self.name}: {'; '.join(faults)}")

    def export(self):
        self.check()
        save(f"arenas/{self.name}.glb", self.mesh())
        children = [{"template": f"props/{self.place.folder}/{name}", "name": f"{title(name)}{number}",
                     "position": [x, 0, z], "rotation": [0, yaw, 0]}
                    for number, (name, x, z, yaw) in enumerate(self.layout.cover, 1)]
        write_template(f"arenas/{self.name}", "Arena",
                       {"NavMeshSurface": {"outline": self.layout.outline}, "Lighting": self.place.lighting}, children)


def title(name):
    return name.title().replace("_", "")


def write_template(path, name, components, children=()):
    """Writes the template that shows the model of the same path, one component or child to a line."""
    components = {"MeshRenderer": {"model": f"models/{path}.glb"}} | components
    lines = ",\n".join(f'    "{kind}": {json.dumps(fields)}' for kind, fields in components.items())
    entries = [f'  "name": "{name}"', f'  "components": {{\n{lines}\n  }}']
    if children:
        lines = ",\n".join(f"    {json.dumps(child)}" for child in children)
        entries.append(f'  "children": [\n{lines}\n  ]')
    file = CONTENT / "templates" / f"{path}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text("{\n" + ",\n".join(entries) + "\n}\n")


def export_props():
    for folder, props in PROPS.items():
        for name, (mesh, footprint) in props.items():
            save(f"props/{folder}/{name}.glb", mesh)
            obstacle = {"size" if isinstance(footprint, tuple) else "radius": footprint}
            write_template(f"props/{folder}/{name}", title(name), {"NavObstacle": obstacle})


def main(names=()):
    export_props()
    for name in names or LAYOUTS:
        Arena(name).export()


if __name__ == "__main__":
    main(sys.argv[1:])
