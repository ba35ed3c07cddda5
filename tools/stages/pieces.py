"""The pieces that a stage's plan is made of. Each turns itself into objects of the scene."""

import json
import math
from dataclasses import dataclass
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
SPACING = 2  # between two members of a group
CLEARANCE = 0.9  # from the arena's edge and from cover
MENU_HALF_WIDTH, MENU_DEPTH = 5.5, 18.5  # the ground that the main screen shows behind its title and buttons
GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))


def distance_to_edge(point, a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    share = min(1, max(0, ((point[0] - a[0]) * dx + (point[1] - a[1]) * dz) / (dx * dx + dz * dz)))
    return math.dist(point, (a[0] + share * dx, a[1] + share * dz))


def is_behind_menu(point):
    return abs(point[0]) < MENU_HALF_WIDTH and point[1] < MENU_DEPTH


def read_template(name):
    return json.loads((CONTENT / "templates" / f"{name}.json").read_text())


class Arena:
    """The walkable ground of a stage."""

    def __init__(self, stage_id):
        template = read_template(f"arenas/{stage_id}")
        self.outline = template["components"]["NavMeshSurface"]["outline"]
        self.edges = list(zip(self.outline, self.outline[1:] + self.outline[:1]))
        self.cover = [(prop, read_template(prop["template"])["components"]["NavObstacle"]) for prop in template["children"]]
        self.half_width = max(abs(x) for x, _ in self.outline)
        self.far_end = max(z for _, z in self.outline)

    def is_open(self, point):
        x, z = point
        crossings = sum((a[1] > z) != (b[1] > z) and x < a[0] + (z - a[1]) * (b[0] - a[0]) / (b[1] - a[1]) for a, b in self.edges)
        return (crossings % 2 == 1 and all(distance_to_edge(point, a, b) >= CLEARANCE for a, b in self.edges)
                and not any(self.covers(prop, obstacle, point) for prop, obstacle in self.cover))

    @staticmethod
    def covers(prop, obstacle, point):
        dx, dz = point[0] - prop["position"][0], point[1] - prop["position"][2]
        if "radius" in obstacle:
            return math.hypot(dx, dz) < obstacle["radius"] + CLEARANCE
        turn = math.radians(prop["rotation"][1])
        local = (dx * math.cos(turn) - dz * math.sin(turn), dx * math.sin(turn) + dz * math.cos(turn))
        return all(abs(along) < size / 2 + CLEARANCE for along, size in zip(local, obstacle["size"]))

    def places(self, centre, count, standing=None):
        """The `count` open places nearest to `centre`.

        What is there before play begins passes `standing`, the places of its like, which it keeps clear of and joins.
        """
        found, taken = [], [] if standing is None else standing
        for step in range(2000):
            reach, angle = 0.3 * math.sqrt(step), step * GOLDEN_ANGLE
            point = (round(centre[0] + reach * math.cos(angle), 1), round(centre[1] + reach * math.sin(angle), 1))
            if standing is not None and is_behind_menu(point):
                continue
            if self.is_open(point) and all(math.dist(point, other) >= SPACING for other in taken):
                taken.append(point)
                found.append(point)
            if len(found) == count:
                return found
        raise ValueError(f"no room for {count} round {centre}")


def at(point):
    return [point[0], 0, point[1]]


def markers(points):
    return [{"name": f"P{number}", "position": at(point)} for number, point in enumerate(points, 1)]


def names(objects):
    return [each["name"] for each in objects]


@dataclass
class Zone:
    """Groups of (kind, count, centre) that sleep until the squad passes `line`. The trigger covers all that lies beyond."""

    name: str
    line: float
    groups: list
    parent = "Enemies"
    hidden = False
    pause = 0

    def objects(self, arena, sleepers):
        # Hidden groups appear one after another, so only sleepers have to make room for each other.
        groups = [(kind, arena.places(centre, count, None if self.hidden else sleepers)) for kind, count, centre in self.groups]
        children = markers(point for _, points in groups for point in points)
        unused = iter(names(children))
        zone = {"initAtStart": not self.hidden, "delayToNextData": self.pause,
                "zoneDatas": [{"unitType": kind, "creepPos": [next(unused) for _ in points]} for kind, points in groups]}
        depth = round(arena.far_end - self.line, 1)
        box = {"center": [0, 1, round(self.line + depth / 2, 2)], "size": [math.ceil(2 * arena.half_width), 4, depth]}
        return [{"template": "stages/zone", "name": self.name, "components": {"BoxCollider": box, "CreepZone": zone}, "children": children}]


class Stream(Zone):
    """A hidden zone: once the squad passes `line`, its groups appear `pause` seconds apart."""

    hidden = True

    def __init__(self, name, line, pause, groups):
        super().__init__(name, line, groups)
        self.pause = pause


@dataclass
class Container:
    """`count` of one kind, let out round `centre` when the squad comes within `reach` of it."""

    name: str
    kind: str
    count: int
    centre: tuple
    reach: float
    parent = "Enemies"

    def objects(self, arena, _):
        points = markers(arena.places(self.centre, self.count))
        trigger = {"name": "Trigger", "position": at(self.centre), "components": {"SphereCollider": {"radius": self.reach}}}
        container = {"unitPrefab": f"@units/toys/{self.kind.lower()}", "poolNumber": self.count, "spawnPoints": names(points)}
        return [{"template": "stages/container", "name": self.name, "components": {"CharactersContainer": container},
                 "children": [trigger] + points}]


@dataclass
class Wave:
    """So many of each kind, pouring in at `centre` over `seconds`."""

    name: str
    centre: tuple
    seconds: float
    creeps: dict
    parent = "Enemies/Waves"

    def objects(self, *_):
        entries = [{"unitType": kind, "creepCount": count} for kind, count in self.creeps.items()]
        return [{"template": "stages/wave", "name": self.name, "position": at(self.centre),
                 "components": {"CreepWave": {"timeToSpawn": self.seconds, "waveDatas": entries}}}]


@dataclass
class Patrol:
    """The points between which bonus targets walk."""

    points: list
    parent = "Enemies/Patrol"

    def objects(self, *_):
        return markers(self.points)


@dataclass
class Recruits:
    """Groups of (count, centre) who wait to be picked up."""

    groups: list
    special: bool = False
    parent = None

    def objects(self, arena, sleepers):
        points = markers(point for count, centre in self.groups for point in arena.places(centre, count, sleepers))
        container = {"unitType": "Pickup_Ally_Special" if self.special else "Pickup_Ally", "initAtStart": True, "spawnPoints": names(points)}
        return [{"name": "Specialists" if self.special else "Recruits", "components": {"UnitsContainer": container}, "children": points}]


@dataclass
class Drops:
    """A recruit every `interval` seconds within `radius` of the start, while the squad is no larger than `squad`."""

    interval: float
    total: int
    squad: int
    radius: float = 7
    parent = None

    def objects(self, *_):
        spawner = {"interval": self.interval, "maxSpawn": self.total, "maxSpawnOnScreen": self.squad, "minDistance": 0, "maxDistance": self.radius}
        return [{"name": "Drops", "components": {"IntervalSpawner": spawner}}]


@dataclass
class Chests:
    points: list
    parent = None

    def objects(self, arena, sleepers):
        return [{"template": "items/chest", "position": at(arena.places(point, 1, sleepers)[0])} for point in self.points]
