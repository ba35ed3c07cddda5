"""Exports every unit kind in every theme."""

import robots
import toys
from figure import build
from kit import save
from rig import SKELETON

THEMES = {"toys": toys, "robots": robots}
CROWD_TRIANGLES = 300


def export():
    for theme_name, theme in THEMES.items():
        for kind, look in theme.LOOKS.items():
            meshes = {"Body": build(theme.body, look), "Crowd": build(theme.body, look, fine=False)}
            if len(meshes["Crowd"]) > CROWD_TRIANGLES:
                raise ValueError(f"{theme_name} {kind} has {len(meshes['Crowd'])} triangles in crowds")
            save(f"units/{theme_name}/{kind.lower()}.glb", meshes, SKELETON)
