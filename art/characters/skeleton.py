"""The bones that every character shares, and binding shapes to them. Limbs hang along their bones' -Y."""
from dataclasses import replace

import numpy as np

from kit.colour import ease
from kit.scene import Node
from kit.space import Y, frame, unit

UPPER_ARM, FOREARM, THIGH, SHIN, ANKLE = 0.27, 0.26, 0.32, 0.31, 0.12
GRIP = frame((0, -0.095, 0), (90, 0, 0))  # What a fist holds, in its hand's frame.


def _limbs(side, sign):
    return {
        "UpperArm" + side: ("Chest", frame((0.285 * sign, 0.16, 0), (0, 0, 35 * sign))),
        "Forearm" + side: ("UpperArm" + side, frame((0, -UPPER_ARM, 0))),
        "Hand" + side: ("Forearm" + side, frame((0, -FOREARM, 0))),
        "Thigh" + side: ("Hips", frame((0.135 * sign, -0.03, 0))),
        "Shin" + side: ("Thigh" + side, frame((0, -THIGH, 0))),
        "Foot" + side: ("Shin" + side, frame((0, -SHIN, 0))),
    }


# Each bone's parent and its rest frame within it.
BONES = {"Root": (None, frame()), "Hips": ("Root", frame((0, ANKLE + SHIN + THIGH + 0.03, 0))),
         "Spine": ("Hips", frame((0, 0.09, 0))), "Chest": ("Spine", frame((0, 0.13, 0))),
         "Skull": ("Chest", frame((0, 0.3, 0))), "Cape": ("Chest", frame((0, 0.27, -0.2))), **_limbs("L", 1),
         **_limbs("R", -1)}
SOCKETS = {"Skull": ("Socket_Head", frame((0, 0.24, 0.25))), "HandL": ("Socket_HandL", GRIP),
           "HandR": ("Socket_Weapon", GRIP)}
NAMES = list(BONES)
OPPOSITE = np.array([NAMES.index(name[:-1] + {"L": "R", "R": "L"}.get(name[-1], name[-1])) for name in NAMES])


def in_model(pose):
    """Each bone's frame in the model, from its frame in its parent."""
    frames = {}
    for name, (parent, _) in BONES.items():
        frames[name] = frames[parent] @ pose[name] if parent else pose[name]
    return frames


REST = in_model({name: rest for name, (_, rest) in BONES.items()})


def bone_nodes(name="Root"):
    children = [bone_nodes(child) for child, (parent, _) in BONES.items() if parent == name]
    if name in SOCKETS:
        children.append(Node(SOCKETS[name][0], matrix=SOCKETS[name][1]))
    return Node(name, matrix=BONES[name][1], children=children)


def bind(shape, bone):
    """Binds a shape that already stands where it belongs on the resting character."""
    return replace(shape, skin=np.broadcast_to((NAMES.index(bone), 0.0, 0.0), shape.skin.shape))


def on(bone, shape):
    """Binds a shape made in the bone's own frame."""
    return bind(shape.placed(REST[bone]), bone)


def blend(shape, lower, upper, start, end):
    """Hands a shape over from one bone to another between two heights."""
    share = ease(shape.points[..., Y], start, end)
    bones = [np.full_like(share, NAMES.index(bone)) for bone in (lower, upper)]
    return replace(shape, skin=np.stack([*bones, share], -1))


def on_trunk(shape):
    return blend(shape, "Hips", "Chest", 0.84, 1.04)


def both_sides(shape):
    """A bound shape and its mirror image on the opposite bones."""
    skin = np.concatenate([OPPOSITE[shape.skin[..., :2].astype(int)], shape.skin[..., 2:]], -1)
    return shape + replace(shape, skin=skin).scale(-1, 1, 1)


def skinned(shape, pose):
    """The bound shape as it stands in `pose`."""
    frames = in_model(pose)
    moves = np.array([frames[name] @ REST[name].inverted() for name in NAMES])
    share = shape.skin[..., 2, None, None]
    move = moves[shape.skin[..., 0].astype(int)] * (1 - share) + moves[shape.skin[..., 1].astype(int)] * share
    points, normals = (np.einsum("tcij,tcj->tci", move[..., :3, :3], part) for part in (shape.points, shape.normals))
    return replace(shape, points=points + move[..., :3, 3], normals=unit(normals))
