"""How each place looks: its ground, its edging, what grows there and its light."""

from dataclasses import dataclass, replace
from typing import Callable

from kit import cone, disc
from props import CREAM, DARK_WOOD, LEAF, SNOW, SOOT, STONE, WOOD, cactus, container, crown
from regions import beyond, grown, ragged
from scenery import (PLUM, RUST, TEAL, floe, flowers, hoodoo, kerb, low_wall, markings, pebble, pine, rail_fence, scree,
                     snow_bank, spectator, spikes, stone, tree, tuft)
from terrain import Surface, checker, rows, slabs


@dataclass(frozen=True)
class Place:
    folder: str  # whose props it uses
    surfaces: dict  # "floor" is the arena's and "outside" lies round it
    terraces: Callable  # from the arena's region to the (surface, region) steps that surround it
    fence: Callable  # the edging where the ground runs on level
    brink: Callable  # the edging where it drops, if any
    scree: Callable  # the edging where it rises, if any
    growth: dict  # surface: (spacing in metres, the models scattered on it)
    litter: dict  # surface: the tiny models strewn on it
    markings: dict
    lighting: dict  # the sun adds to the ambient light; together they come to about white
    drifts: str = None  # a surface that gathers along the floor's edge


_OAKS = [tree(LEAF), tree("#6cb548"), tree("#3f9050"), pine("#2f7d52", ("#3a8f58", "#4ea362"))]
_GRASS = [tuft("#8cc763"), tuft("#5f9e48"), tuft("#8cc763"), flowers("#f6f3e4"), flowers("#e3c4ee")]
MEADOW = Place(
    "meadow",
    {"floor": Surface("#74b052", "#86ba58", checker), "outside": Surface("#4f9448", "#69a548"),
     "clover": Surface("#62a455", "#6bab50", checker), "path": Surface("#bba883", "#ad9a78"),
     "cobbles": Surface("#a5a9a6", "#969e9f", slabs), "wheat": Surface("#d9bb5c", "#cfae52", rows, 0.5, "#b3903f"),
     "crops": Surface("#8a6544", "#7d5c3f", rows),
     "water": Surface("#3fa9cc", "#379bc6", height=-0.7, shore="#5fc0dc")},
    lambda arena: [], rail_fence(CREAM, "#d9c9a3"), None, None,
    {"outside": (2.8, [*_OAKS, *_OAKS, tree("#e6a9c0"), crown(1.0, "#5cb04a", 5), crown(0.8, LEAF, 5),
                       stone(STONE, "#c4c7c8")]),
     "crops": (1.1, [cone(0.55, 0.5, "#8fcf62", 5).flat()]), "wheat": (1.0, [tuft("#f7e79c").scale(2)]),
     "water": (4.5, [disc(0.55, "#6cc070", 6).at(y=0.05)])},
    {"floor": _GRASS, "clover": _GRASS, "outside": _GRASS, "path": [pebble("#d3c19c")]},
    markings(CREAM, DARK_WOOD),
    {"direction": [0.45, -0.8, 0.4], "sun": "#665424", "ambient": "#a3aec6", "background": "#5a9a48"})

_DESERT = [cactus(5).scale(1.3), cactus(5), stone("#a96645", "#dba878"), stone("#96705f", "#c49c80").scale(1.4),
           cactus(5).scale(1.1) + cone(0.25, 0.3, "#f59ac0", 4).at(y=2.1), spikes("#6aa566", 1.1),
           crown(0.7, "#9aa35c", 5)]
_GRIT = [pebble("#d6c3a8"), pebble("#97806e"), tuft("#8a9458"), tuft("#8a9458").scale(1.3)]
CANYON = Place(
    "canyon",
    {"floor": Surface("#b8a188", "#c0ab93", slabs, wall="#a96645"), "hardpan": Surface("#a6917e", "#ae9985", checker),
     "track": Surface("#a18770", "#a98f76"), "outside": Surface("#8a5a48", "#774c44", height=-6),
     "ledge": Surface("#c9875c", "#d49a68", height=1.4, wall="#a35c3e"),
     "mesa": Surface("#b8714e", "#c78559", height=3.2, wall="#96503a"),
     "summit": Surface("#dba878", "#cf9462", height=5, wall="#a96645"),
     "butte": Surface("#cf9462", "#d9a56e", wall="#a35c3e"),
     "bridge": Surface("#a87848", "#9c6c42", rows, wall="#5c3d2a"),
     "oasis": Surface("#7fa855", "#98b25c", height=0.6),
     "water": Surface("#35b5b8", "#2fa5b5", height=0.2, shore="#9fe3d8")},
    lambda arena: [("ledge", grown(arena, 100)), ("mesa", ragged(beyond(grown(arena, 6.5)), 1.8, 5)),
                   ("summit", ragged(beyond(grown(arena, 13)), 2.6, 7))],
    rail_fence(WOOD, DARK_WOOD), None, scree,
    {"ledge": (2.2, _DESERT), "mesa": (2.8, [*_DESERT, hoodoo()]), "summit": (3.6, [*_DESERT, hoodoo()]),
     "butte": (2.4, _DESERT), "outside": (3.4, [hoodoo().scale(1.2), *_DESERT[1:4]]),
     "oasis": (2.2, [spikes("#4f9c62", 1.4), crown(0.7, LEAF, 5)])},
    {"floor": _GRIT, "hardpan": _GRIT[:2], "track": _GRIT[:1], "ledge": _GRIT},
    markings(CREAM, "#80634c"),
    {"direction": [-0.5, -0.76, 0.4], "sun": "#54542a", "ambient": "#b3a3bd", "background": "#b98660"})

MESA = replace(CANYON, terraces=lambda arena: [("rim", ragged(grown(arena, 3.6), 1.2, 4))], brink=CANYON.fence,
               surfaces=CANYON.surfaces | {"rim": replace(CANYON.surfaces["ledge"], height=-2.2)})

_FIRS = [pine("#2f6f62", ("#5f9a8c", SNOW)), pine("#2a6258", ("#cfe3e8", SNOW)).scale(1.15)]
HARBOUR = Place(
    "harbour",
    {"floor": Surface("#8f9aa2", "#9aa4a9", slabs, wall="#6b7078"),
     "asphalt": Surface("#737c89", "#7c8590", checker, wall="#6b7078"),
     "frost": Surface("#b9cad6", "#c6d4dd", wall="#6b7078"), "planks": Surface("#a38b70", "#937a60", wall="#5c4a3c"),
     "snow": Surface("#e6eff6", "#cfdeec", wall="#93bdd1"),
     "outside": Surface("#1f5f78", "#27748a", height=-1.4, shore="#63adba")},
    lambda arena: [], low_wall("#8d949c", SNOW, 0.8), kerb, None,
    {"snow": (2.8, [*_FIRS, *_FIRS, *_FIRS, stone("#7d8792", SNOW), stone("#7d8792", SNOW).scale(0.7),
                    container(RUST, 3.2, 1.5)]),
     "outside": (4.3, [floe(), floe().scale(0.6), floe().scale(0.4), stone("#a5dbe8", SNOW).scale(1.3)])},
    {"frost": [pebble(SNOW).scale(1.5)], "snow": [tuft("#9aa89c")]},
    markings("#c9c7b0", "#7499a8"),
    {"direction": [0.55, -0.72, 0.42], "sun": "#665030", "ambient": "#9db2d4", "background": "#5f8ea0"}, drifts="frost")

FLOE = replace(HARBOUR, brink=snow_bank,
               surfaces=HARBOUR.surfaces | {"floor": Surface("#8fb5c4", "#9fc0ca", checker, wall="#a5dbe8"),
                                            "frost": Surface("#c0d6e0", "#cbdde5", wall="#a5dbe8")})

_CROWD = [spectator(shirt, hair) for shirt in (PLUM, TEAL, "#d9a04a", "#e58ab0")
          for hair in (DARK_WOOD, SOOT, "#c98a3a")]
VOLCANO = Place(
    "volcano",
    {"floor": Surface("#8a8594", "#948d98", slabs, wall="#4a3f52"), "inlay": Surface("#716b85", "#787188", checker),
     "flagstones": Surface("#9a949c", "#928c98", slabs), "basalt": Surface("#5b5266", "#645a6c", rows, wall="#3a3044"),
     "lava": Surface("#ffb22e", "#ff7a1f", height=-1, shore="#e8501c"),
     "stalls": Surface("#9d9092", "#a89b98", height=0.9, wall="#5b4f62"),
     "gallery": Surface("#8a7d86", "#958890", height=2, wall="#5b4f62"),
     "parapet": Surface("#b3a69d", "#a89b98", height=3.1, wall="#5b4f62"),
     "outside": Surface("#3f3648", "#54414c", wall="#2c2436")},
    lambda arena: [("lava", ragged(grown(arena, 23), 4, 7)), ("outside", ragged(grown(arena, 19), 2.5, 5)),
                   ("parapet", grown(arena, 15.2)), ("gallery", grown(arena, 12)), ("stalls", grown(arena, 8.8)),
                   ("lava", grown(arena, 5))],
    rail_fence("#5b4f62", "#b98a4a"), low_wall("#8a7d86", "#ddd0bd", 0.6), None,
    {"stalls": (1.1, _CROWD), "gallery": (1.3, _CROWD), "lava": (5, [stone("#3a3044", "#54414c").scale(0.6)]),
     "outside": (4.5, [spikes("#4f4260", 3).scale(1.4), stone("#3a3044", "#66525c").scale(1.4),
                       spikes("#b78be0", 1.6)])},
    {"floor": [pebble("#716b85")]},
    markings("#b5aca8", "#4f4658"),
    {"direction": [-0.4, -0.82, 0.4], "sun": "#4e5222", "ambient": "#b9a3c4", "background": "#3a2c3e"})

PLACES = {"meadow": MEADOW, "canyon": CANYON, "mesa": MESA, "harbour": HARBOUR, "floe": FLOE, "volcano": VOLCANO}
