#!/usr/bin/env python3
"""Writes content/scenes/<id>.json for the stages named, or for all, from their plans."""

import json
import sys

from pieces import CONTENT, Arena
from plans import PLANS

FIRST_STAGE = "stage_1_1"


def catalog_modes():
    catalog = json.loads((CONTENT / "catalogs/stages.json").read_text())
    stages = [catalog["endlessStage"]] + [stage for group in catalog["list"] for stage in group["stages"]]
    return {stage["id"]: stage["mode"] for stage in stages}


def scene_objects(stage_id, mode):
    arena, taken, by_parent = Arena(stage_id), [], {None: []}
    for piece in PLANS[stage_id]:
        by_parent.setdefault(piece.parent, []).extend(piece.objects(arena, taken))
    loose = by_parent.pop(None)
    rig = {"template": "stages/rig", "components": {"GameModeManager": {"gameMode": mode}},
           "children": [{"name": parent, "children": children} for parent, children in by_parent.items()]}
    if stage_id == FIRST_STAGE:
        loose.append({"template": "stages/steering_hint"})
    return [{"template": f"arenas/{stage_id}"}, rig] + loose


def written(scene_object, indent):
    """One line for the object, and one for each of its components and children."""
    inner = "\n" + indent + "  "
    text = json.dumps({key: value for key, value in scene_object.items() if key not in ("components", "children")})[:-1]
    if "components" in scene_object:
        lines = [f'{inner}"{name}": {json.dumps(fields)}' for name, fields in scene_object["components"].items()]
        text += ', "components": {' + ",".join(lines) + "}"
    if "children" in scene_object:
        text += ', "children": [' + ",".join(inner + written(child, indent + "  ") for child in scene_object["children"]) + "]"
    return text + "}"


def main():
    modes = catalog_modes()
    for stage_id in sys.argv[1:] or PLANS:
        objects = ",\n".join("  " + written(each, "  ") for each in scene_objects(stage_id, modes[stage_id]))
        (CONTENT / "scenes" / f"{stage_id}.json").write_text('{"objects": [\n' + objects + "\n]}\n")


if __name__ == "__main__":
    main()
