"""Exports every unit kind in every theme."""

import toys
from figure import build
from kit import save
from rig import SKELETON

THEMES = {"toys": toys}
CROWD_TRIANGLES = 300


def export():
    for theme_name, theme in THEMES.items():
        for kind, look in theme.LOOKS.items():
            meshes = {"Body": build(theme.body, look), "Crowd": build(theme.body, look, fine=False)}
            save(f"units/{theme_name}/{kind.lower()}.glb", meshes, SKELETON)
