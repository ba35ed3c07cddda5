"""Exports every unit kind in every theme."""

import robots
import toys
from figure import CROWD, TINY, build
from kit import save
from rig import SKELETON

THEMES = {"toys": toys, "robots": robots}
MOST_TRIANGLES = {"Crowd": 300, "Tiny": 240}


def export():
    for theme_name, theme in THEMES.items():
        for kind, look in theme.LOOKS.items():
            meshes = {"Body": build(theme.body, look), "Crowd": build(theme.body, look, CROWD),
                      "Tiny": build(theme.body, look, TINY)}
            for name, most in MOST_TRIANGLES.items():
                if len(meshes[name]) > most:
                    raise ValueError(f"{theme_name} {kind} has {len(meshes[name])} triangles in its {name} mesh")
            save(f"units/{theme_name}/{kind.lower()}.glb", meshes, SKELETON)
