"""The skeleton that every character shares, and the solver that turns a Pose into bone rotations."""

from dataclasses import dataclass

import numpy as np

from kit import Mesh, rotation, unit

# Bone: (parent, rest position in the model). Limbs hang straight down and no bone is rotated at rest.
SKELETON = {
    "Hips": (None, (0, 0.62, 0)),
    "Chest": ("Hips", (0, 0.74, 0)),
    "Head": ("Chest", (0, 1.2, 0)),
    "ArmL": ("Chest", (-0.4, 1.08, 0)),
    "ForearmL": ("ArmL", (-0.4, 0.8, 0)),
    "ArmR": ("Chest", (0.4, 1.08, 0)),
    "ForearmR": ("ArmR", (0.4, 0.8, 0)),
    "ThighL": ("Hips", (-0.18, 0.58, 0)),
    "ShinL": ("ThighL", (-0.18, 0.33, 0)),
    "ThighR": ("Hips", (0.18, 0.58, 0)),
    "ShinR": ("ThighR", (0.18, 0.33, 0)),
    "Grip": ("ForearmR", (0.4, 0.5, 0)),
}
BONE = {name: index for index, name in enumerate(SKELETON)}
REST = {name: np.array(position, float) for name, (_, position) in SKELETON.items()}
UPPER_ARM = REST["ArmR"][1] - REST["ForearmR"][1]
FOREARM = REST["ForearmR"][1] - REST["Grip"][1]

# What can touch the ground: (bone, offset from it, radius).
CONTACTS = [(shin, (0, -0.28, z), 0.05) for shin in ("ShinL", "ShinR") for z in (-0.1, 0.2)]
CONTACTS += [("Head", (0, 0.35, 0), 0.4), ("Hips", (0, 0, 0), 0.24)]


@dataclass(frozen=True)
class Pose:
    """Rotations are degrees, as `kit.rotation` takes them.

    The head, the hands and the grip are given in the space of the hips, not of the chest, so the chest can
    twist and rock while the eyes and the barrel stay on target.
    """

    shift: tuple = (0, 0, 0)  # From standing on the ground.
    hips: tuple = (0, 0, 0)
    chest: tuple = (0, 0, 0)
    head: tuple = (-8, 0, 0)  # Chin up, so that the high camera sees the face.
    left: tuple = (-0.56, 0.58, 0.08)
    right: tuple = (0.52, 0.72, 0.3)
    grip: tuple = (-18, 6, 0)
    left_leg: tuple = (0, 0, 5)  # The thigh's swing forward, the knee's bend, the thigh's spread.
    right_leg: tuple = (0, 0, 5)


def _reach(shoulder, hand, side):
    """Rotations of an upper arm and its forearm that bring the hand as near its goal as it will go."""
    span = hand - shoulder
    distance, along = np.clip(np.linalg.norm(span), 0.1, (UPPER_ARM + FOREARM) * 0.995), unit(span)
    hinge = unit(np.cross(along, (0.7 * side, -0.45, -0.55)))
    cosine = (UPPER_ARM**2 + distance**2 - FOREARM**2) / (2 * UPPER_ARM * distance)
    upper = along * cosine + np.cross(hinge, along) * np.sqrt(1 - cosine**2)
    lower = unit(along * distance - upper * UPPER_ARM)
    return [np.column_stack([hinge, -bone, np.cross(hinge, -bone)]) for bone in (upper, lower)]


def place(skeleton, rotations, root):
    """Each bone's (rotation, position) in the model, from local rotations and the first bone's position."""
    placed = {}
    for name, (parent, rest) in skeleton.items():
        local = rotations.get(name, np.eye(3))
        if parent:
            turn, position = placed[parent]
            placed[name] = turn @ local, position + turn @ np.subtract(rest, skeleton[parent][1])
        else:
            placed[name] = local, np.asarray(root)
    return placed


def solve(pose):
    """The local rotation of every bone, and the position of the hips."""
    chest = rotation(*pose.chest)
    local = {"Hips": rotation(*pose.hips), "Chest": chest, "Head": chest.T @ rotation(*pose.head)}
    for side, sign, hand, (lift, bend, spread) in (("L", -1, pose.left, pose.left_leg),
                                                   ("R", 1, pose.right, pose.right_leg)):
        shoulder = REST["Chest"] + chest @ (REST["Arm" + side] - REST["Chest"])
        upper, lower = _reach(shoulder, np.array(hand), sign)
        local["Arm" + side], local["Forearm" + side] = chest.T @ upper, upper.T @ lower
        local["Thigh" + side], local["Shin" + side] = rotation(-lift, 0, spread * sign), rotation(bend)
    local["Grip"] = (chest @ local["ArmR"] @ local["ForearmR"]).T @ rotation(*pose.grip)

    placed = place(SKELETON, local, (0, 0, 0))
    lowest = min((placed[bone][1] + placed[bone][0] @ offset)[1] - radius for bone, offset, radius in CONTACTS)
    return local, np.add(pose.shift, (0, -lowest, 0))


def deform(mesh, skeleton, placed):
    """The skinned mesh with its bones where `place` put them."""
    turns, positions = (np.array(column)[mesh.bones] for column in zip(*placed.values()))
    rest = np.array([position for _, position in skeleton.values()])[mesh.bones]
    points, normals = (np.einsum("tcij,tcj->tci", turns, vectors) for vectors in (mesh.points - rest, mesh.normals))
    return Mesh(points + positions, normals, mesh.colours, mesh.bones)


def posed(body, pose, weapon=Mesh()):
    """A character frozen in a pose, weapon in hand."""
    armed = body + weapon.at(*REST["Grip"]).bind(BONE["Grip"])
    return deform(armed, SKELETON, place(SKELETON, *solve(pose)))
