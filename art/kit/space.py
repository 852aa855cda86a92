"""Rotations and frames in the files' own space: metres and degrees, Y up, +Z ahead, +X to a character's left."""
from math import cos, radians, sin

import numpy as np
from mathutils import Euler, Matrix, Vector, noise

X, Y, Z = 0, 1, 2


def rotation(x=0, y=0, z=0):
    """Rolls about Z, then pitches about X (positive tips +Z down), then yaws about Y."""
    return Euler((radians(x), radians(y), radians(z)), "ZXY").to_matrix().to_4x4()


def frame(position=(0, 0, 0), angles=(0, 0, 0)):
    return Matrix.Translation(position) @ rotation(*angles)


def from_axes(position, x_axis, y_axis, z_axis):
    return Matrix.Translation(position) @ Matrix((x_axis, y_axis, z_axis)).transposed().to_4x4()


def looking(position, target):
    """An upright frame at `position` whose +Z points at `target`."""
    ahead = (Vector(target) - Vector(position)).normalized()
    side = Vector((0, 1, 0) if abs(ahead.y) < 0.999 else (0, 0, 1)).cross(ahead).normalized()
    return from_axes(position, side, ahead.cross(side), ahead)


def polar(radius, degrees):
    """The (x, z) that lies `radius` from the origin at a yaw of `degrees`."""
    return radius * sin(radians(degrees)), radius * cos(radians(degrees))


def around(count, start=0):
    """Yaws evenly spread over a full turn."""
    return [start + 360 * i / count for i in range(count)]


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def mottle(points, size):
    """Smooth noise in about -1..1 at each point, with blotches `size` metres across."""
    points = np.asarray(points, float)
    values = [noise.noise(point) for point in points.reshape(-1, 3) / size + 17.3]
    return 1.6 * np.reshape(values, points.shape[:-1])


def rounded(path, rounds=1, closed=False):
    """The path with its corners cut, each round doubling its points. An open path keeps its ends."""
    path = np.array(path, float)
    for _ in range(rounds):
        starts, ends = (path, np.roll(path, -1, 0)) if closed else (path[:-1], path[1:])
        cuts = np.stack([starts * 0.75 + ends * 0.25, starts * 0.25 + ends * 0.75], 1).reshape(-1, path.shape[1])
        path = cuts if closed else np.vstack([path[:1], cuts[1:-1], path[-1:]])
    return path
