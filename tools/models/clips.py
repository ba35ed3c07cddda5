"""The animation clips that all characters share."""

import math
from dataclasses import astuple, dataclass, replace
from typing import Callable

import numpy as np

from kit import save
from rig import SKELETON, Pose, solve

FRAME_RATE = 30


@dataclass(frozen=True)
class Clip:
    seconds: float
    pose: Callable[[float], Pose]  # By normalised time.


def blend(a, b, amount):
    return Pose(*(tuple(np.add(x, np.subtract(y, x) * amount)) for x, y in zip(astuple(a), astuple(b))))


def keyed(seconds, keys):
    """Eases from pose to pose; `keys` is {normalised time: Pose}."""
    times, poses = list(keys), list(keys.values())

    def pose(time):
        index, part = divmod(min(np.interp(time, times, range(len(times))), len(times) - 1 - 1e-9), 1)
        return blend(poses[int(index)], poses[int(index) + 1], part * part * (3 - 2 * part))

    return Clip(seconds, pose)


def sway(seconds, a, b):
    return keyed(seconds, {0: a, 0.5: b, 1: a})


STAND = Pose()
CROUCH = {"left_leg": (32, 55, 12), "right_leg": (32, 55, 12)}
BRACED = {"left_leg": (20, 16, 9), "right_leg": (-10, 6, 9)}
LUNGE = {"left_leg": (48, 45, 8), "right_leg": (-32, 8, 8), "shift": (0, 0, 0.25)}

# Weapons are held well out to the right, or the head would hide them from the camera.
AIM = Pose(chest=(4, 28, 4), head=(-5, 0, 5), right=(0.55, 0.96, 0.32), left=(0.3, 0.92, 0.5), grip=(0, 0, 0),
           **BRACED)
AIM_HEAVY = Pose(chest=(0, 18, 5), head=(-5, 0, 9), right=(0.68, 0.98, 0.24), left=(0.18, 0.92, 0.36),
                 grip=(0, 0, 0), **BRACED)
GUARD = Pose(chest=(8, 0, 0), left=(-0.36, 0.98, 0.42), right=(0.4, 0.92, 0.36), grip=(-45, 10, 0), **BRACED)
CHEER = Pose(chest=(-10, 0, 0), head=(-24, 0, 0), left=(-0.78, 1.55, 0.08), right=(0.78, 1.55, 0.08),
             grip=(-75, 60, 0))
SLUMP = Pose(chest=(28, 0, 0), head=(16, 0, 0), left=(-0.42, 0.52, 0.3), right=(0.46, 0.55, 0.32), grip=(10, 20, 0),
             **CROUCH)


def stride(time, reach):
    """The legs of a run. The hips stay level, so that an upper-body layer aims true."""
    def leg(angle):
        return 10 + reach * math.sin(angle), 18 + 72 * max(0, math.cos(angle + 0.5)), 3

    angle = time * math.tau
    return {"left_leg": leg(angle), "right_leg": leg(angle + math.pi), "shift": (0, 0.16 * math.sin(angle)**2, 0)}


def run(time):
    step, bounce = math.sin(time * math.tau), math.cos(time * 2 * math.tau)
    return Pose(chest=(13 + 2 * bounce, -13 * step, 3 * step), head=(-13 + 3 * bounce, -3 * step, -3 * step),
                left=(-0.54, 0.78 - 0.1 * step, 0.12 - 0.36 * step),
                right=(0.52, 0.82 + 0.04 * step, 0.3 + 0.16 * step),
                grip=(-20 - 7 * step, 4, 0), **stride(time, 50))


def flee(time):
    step, flap = math.sin(time * math.tau), math.cos(time * math.tau)
    return Pose(chest=(-8, 8 * step, 6 * flap), head=(-20, 22 * step, 0), grip=(-70, 40, 0), **stride(time, 62),
                left=(-0.78, 1.42 + 0.16 * flap, 0.25 * step), right=(0.78, 1.42 - 0.16 * flap, -0.25 * step))


def shoot(seconds, aim, kick):
    back = (0, 0.07 * kick, -0.2 * kick)
    recoil = replace(aim, chest=np.add(aim.chest, (-11 * kick, 7 * kick, 0)), head=np.add(aim.head, (-8 * kick, 0, 0)),
                     right=np.add(aim.right, back), left=np.add(aim.left, back), grip=(-13 * kick, 0, 0))
    return keyed(seconds, {0: aim, 0.18: recoil, 0.7: blend(aim, recoil, -0.1), 1: aim})


def strike(seconds, wind_up, hit, follow_through, rest=GUARD):
    """An attack that lands exactly halfway through."""
    return keyed(seconds, {0: rest, 0.34: wind_up, 0.5: hit, 0.66: follow_through, 1: rest})


def mirrored(pose):
    def point(p):
        return -p[0], p[1], p[2]

    def angles(a):
        return a[0], -a[1], -a[2]

    return Pose(point(pose.shift), angles(pose.hips), angles(pose.chest), angles(pose.head), point(pose.right),
                point(pose.left), pose.grip, pose.right_leg, pose.left_leg)


def throw():
    ready = replace(AIM, chest=(2, 12, 0), left=(-0.4, 0.9, 0.42), right=(0.52, 0.98, 0.25))
    return strike(0.6, replace(ready, chest=(-16, 48, 0), right=(0.62, 1.45, -0.5), left=(-0.2, 1.2, 0.7),
                               grip=(-70, 0, 0)),
                  replace(ready, chest=(12, -20, 0), right=(0.56, 1.38, 0.6), left=(-0.6, 0.8, 0), grip=(-10, 0, 0)),
                  replace(ready, chest=(26, -38, 0), head=(6, 0, 0), right=(0.15, 0.7, 0.7), left=(-0.6, 0.8, -0.3),
                          grip=(35, 0, 0)), ready)


def reload():
    raised = replace(AIM, chest=(6, 12, 0), head=(10, 25, 0), right=(0.5, 0.9, 0.42), left=(0.2, 0.88, 0.5),
                     grip=(-42, 8, -20))
    pouch = replace(raised, chest=(10, -4, 4), head=(14, -14, 0), left=(-0.48, 0.6, -0.05))
    slap = replace(raised, chest=(-4, 14, 0), right=(0.54, 1.02, 0.42), left=(0.2, 1.02, 0.5), grip=(-58, 20, -20))
    return keyed(1.0, {0: AIM, 0.18: raised, 0.4: pouch, 0.6: raised, 0.7: slap, 0.8: raised, 1: AIM})


def chop():
    hit = Pose(chest=(24, -22, 0), head=(4, 0, 0), right=(0.2, 0.9, 0.75), left=(-0.6, 0.8, -0.2), grip=(0, -8, 0),
               **LUNGE)
    return strike(0.8, replace(GUARD, chest=(-20, 28, 0), head=(-20, 0, 0), right=(0.66, 1.55, -0.25),
                               grip=(-140, 0, 0)),
                  hit, replace(hit, chest=(34, -26, 0), head=(14, 0, 0), right=(0.15, 0.62, 0.68), grip=(20, -12, 0)))


def sweep():
    hit = Pose(chest=(14, -10, 0), right=(0.25, 0.95, 0.7), left=(-0.65, 0.85, 0), grip=(0, 0, -80), **LUNGE)
    return strike(0.8, replace(GUARD, hips=(0, 25, 0), chest=(0, 40, 0), head=(-8, -15, 0), right=(0.78, 1.05, -0.45),
                               grip=(-20, 115, -80)),
                  hit, replace(hit, hips=(0, -30, 0), chest=(16, -48, 0), right=(-0.2, 0.9, 0.6), grip=(0, -75, -80)))


def thrust():
    hit = replace(AIM, chest=(24, -12, 0), right=(0.2, 0.88, 0.78), left=(-0.1, 0.9, 0.6), **LUNGE)
    return strike(0.8, replace(AIM, chest=(-12, 45, 0), right=(0.52, 0.85, -0.2), left=(0.1, 0.95, 0.35),
                               grip=(-28, 0, 0),
                               shift=(0, 0, -0.12)),
                  hit, replace(hit, chest=(28, -16, 5), grip=(10, -5, 12)))


def punch(flip):
    hit = replace(GUARD, chest=(20, -42, 0), right=(0.14, 1.05, 0.95), left=(-0.5, 0.9, 0), **LUNGE)
    poses = (replace(GUARD, chest=(-8, 42, 0), right=(0.62, 1.0, -0.35), left=(-0.2, 1.05, 0.6)), hit,
             replace(hit, chest=(24, -50, 0), right=(0, 0.98, 0.9)))
    return strike(0.6, *(map(mirrored, poses) if flip else poses))


def smash():
    hit = Pose(chest=(38, 0, 0), head=(14, 0, 0), left=(-0.16, 0.6, 0.72), right=(0.16, 0.6, 0.72), grip=(20, 0, 0),
               shift=(0, 0, 0.2), **CROUCH)
    return strike(0.9, replace(CHEER, chest=(-22, 0, 0), left=(-0.62, 1.6, -0.15), right=(0.62, 1.6, -0.15),
                               shift=(0, 0.25, 0)), hit, replace(hit, chest=(44, 0, 0), head=(22, 0, 0)))


def skill():
    coiled = replace(SLUMP, left=(-0.2, 0.75, 0.45), right=(0.3, 0.75, 0.45))
    leap = replace(CHEER, shift=(0, 0.55, 0), left_leg=(30, 70, 20), right_leg=(30, 70, 20))
    slam = Pose(chest=(20, 0, 0), head=(-16, 0, 0), left=(-0.85, 0.85, 0.35), right=(0.6, 0.95, 0.65), grip=(0, 0, 0),
                **CROUCH)
    return keyed(1.5, {0: STAND, 0.16: coiled, 0.22: replace(coiled, chest=(30, 9, 0)),
                       0.28: replace(coiled, chest=(32, -9, 0)), 0.34: coiled, 0.5: leap, 0.6: slam,
                       0.8: replace(slam, chest=(12, 0, 0)), 1: STAND})


def taunt():
    beat = Pose(chest=(-14, 14, 0), head=(-24, 0, 8), left=(-0.14, 0.98, 0.34), right=(0.85, 1.25, 0.15),
                grip=(-65, 30, 0), left_leg=(45, 50, 22))
    other = mirrored(beat)
    return keyed(1.4, {0: STAND, 0.16: beat, 0.32: other, 0.48: beat, 0.64: other, 0.8: CHEER, 1: STAND})


def victory():
    dip = replace(GUARD, chest=(12, 0, 0), left=(-0.6, 0.95, 0.25), right=(0.6, 0.95, 0.25), grip=(-55, 30, 0),
                  **CROUCH)
    jump = replace(CHEER, shift=(0, 0.55, 0), hips=(0, 14, 6), left_leg=(35, 70, 18), right_leg=(-15, 45, 18))
    return keyed(1.2, {0: dip, 0.25: jump, 0.5: dip, 0.75: mirrored(jump), 1: dip})


def wave():
    up = Pose(chest=(-4, 0, -9), head=(-22, 0, -10), left=(-0.66, 1.62, 0.15), shift=(0, 0.14, 0))
    out = Pose(chest=(-4, 0, 5), head=(-18, 0, 6), left=(-1.0, 1.25, 0.12), left_leg=(14, 26, 8), right_leg=(14, 26, 8))
    return sway(0.6, out, up)


def flinch(lean):
    hurt = Pose(chest=(lean, 10, 0), head=(lean * 1.3 - 8, -10, 6), left=(-0.8, 1.0, -lean / 90),
                right=(0.75, 0.95, -lean / 90), shift=(0, 0, lean / 200), **BRACED)
    return keyed(0.35, {0: STAND, 0.25: hurt, 1: STAND})


def death():
    flung = replace(CHEER, hips=(-45, 0, 0), shift=(0, 0.4, -0.4), left_leg=(45, 30, 15), right_leg=(15, 50, 15))
    down = Pose(hips=(-84, 0, 0), head=(8, 30, 0), left=(-0.95, 1.2, -0.15), right=(0.95, 1.1, -0.15), grip=(0, 90, 0),
                shift=(0, 0, -0.75), left_leg=(0, 6, 20), right_leg=(4, 14, 14))
    bounce = replace(down, shift=(0, 0.12, -0.75), left_leg=(55, 10, 20), right_leg=(40, 20, 14))
    return keyed(1.0, {0: STAND, 0.25: flung, 0.5: down, 0.66: bounce, 0.88: down, 1: down})


CLIPS = {
    "Idle": sway(1.6, STAND, Pose(chest=(5, 0, 0), head=(-4, 0, 3), left=(-0.6, 0.56, 0.12), right=(0.54, 0.67, 0.32),
                                  grip=(-12, 6, 0), left_leg=(13, 24, 6), right_leg=(13, 24, 6))),
    "Run": Clip(0.5, run),
    "Flee": Clip(0.4, flee),
    "Aim": sway(1.2, AIM, replace(AIM, chest=(7, 28, 4), head=(-3, 0, 5))),
    "Shoot": shoot(0.35, AIM, 1),
    "AimHeavy": sway(1.2, AIM_HEAVY, replace(AIM_HEAVY, chest=(3, 18, 5), head=(-3, 0, 9))),
    "ShootHeavy": shoot(0.6, AIM_HEAVY, 1.7),
    "Throw": throw(),
    "Reload": reload(),
    "Melee0": chop(),
    "Melee1": sweep(),
    "Melee2": thrust(),
    "Punch0": punch(flip=False),
    "Punch1": punch(flip=True),
    "Punch2": smash(),
    "Recover": keyed(1.0, {0: GUARD, 0.25: SLUMP, 0.45: blend(SLUMP, GUARD, 0.4), 0.65: SLUMP, 1: GUARD}),
    "Skill": skill(),
    "Taunt": taunt(),
    "Victory": victory(),
    "Wave": wave(),
    "Death": death(),
    "HitFront": flinch(-22),
    "HitBack": flinch(24),
}


def bake(clip):
    times = np.linspace(0, 1, 2 * math.ceil(clip.seconds * FRAME_RATE / 2) + 1)
    rotations, hips = zip(*(solve(clip.pose(time)) for time in times))
    return {"times": times * clip.seconds, "translations": {"Hips": hips},
            "rotations": {bone: [frame[bone] for frame in rotations] for bone in SKELETON}}


def export():
    save("clips/humanoid.glb", {}, SKELETON, {name: bake(clip) for name, clip in CLIPS.items()})
