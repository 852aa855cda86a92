"""Turns a few controls into a pose of the bones, and keys into clips.

Controls are triples. `body` moves the hips; `hips`, `spine`, `chest`, `skull` and `cape` are angles. `footL` is where
the ankle is and `toeL` its angles. `handL` is where the fist is and `gripL` the angles of what it holds, both as they
would be with the spine at rest, so that a weapon keeps its aim while the chest twists. `elbowL` is where the elbow
points.
"""
from math import acos, cos, sin

import numpy as np
from mathutils import Matrix, Vector

from characters.skeleton import ANKLE, BONES, FOREARM, GRIP, REST, SHIN, THIGH, UPPER_ARM
from kit.scene import Clip
from kit.space import frame, from_axes, rotation

NOUGHT = (0, 0, 0)
STANDING = ({"body": (0, -0.035, 0), "hips": NOUGHT, "spine": NOUGHT, "chest": NOUGHT, "skull": NOUGHT,
             "cape": (6, 0, 0), "footL": (0.19, ANKLE, 0.03), "toeL": (0, 14, 0), "footR": (-0.19, ANKLE, -0.03),
             "toeR": (0, -14, 0), "handL": (0.44, 0.64, 0.1), "gripL": (62, 0, 8), "elbowL": (0.6, -0.2, -1),
             "handR": (-0.44, 0.64, 0.1), "gripR": (62, 0, -8), "elbowR": (-0.6, -0.2, -1)})


def solve(controls, left_grip=None):
    """Each bone's frame in its parent. With `left_grip`, a frame on the weapon, the left hand holds that."""
    controls = {**STANDING, **controls}
    frames = {"Root": Matrix()}
    for bone in ("Hips", "Spine", "Chest", "Skull", "Cape"):
        parent, rest = BONES[bone]
        shift = controls["body"] if bone == "Hips" else NOUGHT
        frames[bone] = frames[parent] @ rest @ frame(shift, controls[bone.lower()])
    for side in "RL":
        _solve_arm(frames, controls, side, left_grip if side == "L" else None)
        _solve_leg(frames, controls, side)
    return {name: frames[parent].inverted() @ frames[name] if parent else frames[name]
            for name, (parent, _) in BONES.items()}


def keyed(base, *keys):
    """A motion through (seconds, changes to `base`) keys; it overshoots none of them."""
    times = np.array([time for time, _ in keys])
    poses = [{**STANDING, **base, **changes} for _, changes in keys]
    tracks = {name: np.array([pose[name] for pose in poses], float) for name in STANDING}
    return lambda time: {name: _through(times, values, time) for name, values in tracks.items()}


def shifted(controls, **offsets):
    controls = {**STANDING, **controls}
    return {**controls, **{name: np.add(controls[name], offset) for name, offset in offsets.items()}}


def clip(name, seconds, motion, loop=False, speed=0, events=(), left_grip=None, rate=30):
    """Samples `motion`, which gives the controls at a time."""
    times = np.linspace(0, seconds, 2 * round(seconds * rate / 2) + 1)
    extras = {"loop": loop, "speed": speed, "events": [{"time": time, "name": event} for time, event in events]}
    return Clip(name, seconds, [solve(motion(time), left_grip) for time in times], extras)


def _through(times, values, time):
    """A monotone cubic: it flows through a key that lies on its way, and rests at one where it turns back."""
    i = min(np.searchsorted(times, time, "right") - 1, len(times) - 2)
    slopes = np.diff(values, axis=0) / np.diff(times)[:, None]
    before, after = slopes[:-1], slopes[1:]
    onward = before * after > 0
    tangents = np.pad(2 * before * after * onward / np.where(onward, before + after, 1), ((1, 1), (0, 0)))
    span = times[i + 1] - times[i]
    t = min((time - times[i]) / span, 1)
    eased = values[i] + (values[i + 1] - values[i]) * t * t * (3 - 2 * t)
    return eased + span * t * (1 - t) * (tangents[i] * (1 - t) - tangents[i + 1] * t)


def _solve_arm(frames, controls, side, weapon_grip):
    space = frames["Spine"] @ REST["Spine"].inverted()
    if weapon_grip:
        held = frames["HandR"] @ GRIP @ weapon_grip
    else:
        held = space @ frame(controls["hand" + side], controls["grip" + side])
    pole = space.to_3x3() @ Vector(controls["elbow" + side])
    _reach(frames, ("UpperArm" + side, "Forearm" + side, "Hand" + side), (UPPER_ARM, FOREARM), held @ GRIP.inverted(),
           pole, -1)


def _solve_leg(frames, controls, side):
    foot = frame(controls["foot" + side], controls["toe" + side])
    pole = rotation(controls["hips"][0] - 15, controls["toe" + side][1]).to_3x3() @ Vector((0, 0, 1))
    _reach(frames, ("Thigh" + side, "Shin" + side, "Foot" + side), (THIGH, SHIN), foot, pole, 1)


def _reach(frames, bones, lengths, goal, pole, front):
    """Bends a limb towards `pole` to bring its end to `goal`; `front` is 1 if the joint points to the bones' +Z."""
    parent, rest = BONES[bones[0]]
    upper, lower = lengths
    start = (frames[parent] @ rest).translation
    offset = goal.translation - start
    along, distance = offset.normalized(), min(max(offset.length, 0.1), (upper + lower) * 0.995)
    out = (pole - along * pole.dot(along)).normalized()
    angle = acos((upper ** 2 + distance ** 2 - lower ** 2) / (2 * upper * distance))
    joint, end = start + (along * cos(angle) + out * sin(angle)) * upper, start + along * distance
    hinge = out.cross(along) * front
    for bone, top, bottom in ((bones[0], start, joint), (bones[1], joint, end)):
        up = (top - bottom).normalized()
        frames[bone] = from_axes(top, hinge, up, hinge.cross(up))
    frames[bones[2]] = Matrix.Translation(end) @ goal.to_3x3().to_4x4()
