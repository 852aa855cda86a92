"""Light that is worked out beforehand and kept in the vertex colours."""
import numpy as np
from mathutils import Vector

from kit.colour import linear, mix
from kit.space import unit

RAYS = 24


def occluded(shape, reach, others=None, shade="#3A3552"):
    """Darkened towards `shade` where the shape itself, or `others`, hide the sky within `reach` metres."""
    blockers = shape + others if others else shape
    tree, solid = blockers.tree(), (blockers.materials != "Foliage").tolist()
    # Each corner is probed from a little inside its triangle, since the corner itself is often buried.
    inward = shape.centres[:, None] - shape.points
    step = np.minimum(np.linalg.norm(inward, axis=-1, keepdims=True) * 0.3, reach * 0.12)
    origins = shape.points + unit(inward) * step + shape.facings[:, None] * reach * 0.01
    fan = _hemisphere()
    probes = np.array([_probe(tree, solid, origin, fan @ _basis(normal).T, reach)
                       for origin, normal in zip(origins.reshape(-1, 3), shape.normals.reshape(-1, 3))])
    hidden = _shared(shape, probes[:, 0], probes[:, 1]).reshape(-1, 3)
    return shape.paint(shape.colours * mix((1, 1, 1), shade, np.round(hidden * 1.15, 2)))


def visible(shape):
    """Without the small triangles that are shut inside or pressed against others."""
    tree = shape.only(shape.materials != "Foliage").tree()
    fan = _hemisphere()[::2]

    def sees_out(origin, direction):
        _, normal, _, distance = tree.ray_cast(origin, direction, 6)
        return normal is None or distance > 0.25 and normal.dot(direction) < 0

    def shows(corners, facing):
        middle, directions = corners.mean(0), (fan @ _basis(facing).T).tolist()
        samples = np.vstack([middle, corners * 0.94 + middle * 0.06, middle * 1.45 - corners * 0.45]) + facing * 0.004
        return (np.ptp(corners, axis=0).max() > 3
                or any(sees_out(origin, direction) for origin in samples for direction in directions))

    return shape.only(np.array([material == "Foliage" or shows(corners, facing)
                                for corners, facing, material in zip(shape.points, shape.facings, shape.materials)]))


def lamplit(shape, lamps):
    """Washed with the colour of each lamp, a (position, colour, reach), where that can be seen."""
    colours = shape.colours
    for position, colour, reach in lamps:
        towards = np.array(position) - shape.points
        nearness = np.clip(1 - np.linalg.norm(towards, axis=-1) / reach, 0, 1)
        facing = np.clip((unit(towards) * shape.normals).sum(-1) * 1.5 + 0.35, 0, 1)
        lit = linear(colour) * np.minimum(0.35 + 2 * colours.mean(-1, keepdims=True), 1)
        colours = mix(colours, lit, nearness ** 1.3 * facing)
    return shape.paint(colours)


def _hemisphere():
    """Directions about +Z, denser where light counts for more."""
    index = np.arange(RAYS) + 0.5
    radius, angle = np.sqrt(index / RAYS * 0.93), index * np.pi * (3 - 5 ** 0.5)
    return np.stack([radius * np.cos(angle), radius * np.sin(angle), np.sqrt(1 - radius ** 2)], 1)


def _basis(normal):
    return np.array(Vector(normal).to_track_quat("Z", "Y").to_matrix())


def _probe(tree, solid, origin, directions, reach):
    """How much of the sky is hidden, and how far to trust that: a probe inside a solid knows nothing."""
    origin = Vector(origin)
    hidden, inside = 0.0, 0
    for direction in map(Vector, directions.tolist()):
        _, normal, triangle, distance = tree.ray_cast(origin, direction, reach)
        if normal is not None:
            hidden += (1 - (distance / reach) ** 2) * (1 if solid[triangle] else 0.5)
            inside += solid[triangle] and normal.dot(direction) > 0
    return (0.4, 0.01) if inside > RAYS / 4 else (hidden / RAYS, 1.0)


def _shared(shape, values, trust):
    """Averages over the corners that will be one vertex."""
    keys = np.concatenate([np.round(shape.points, 4), np.round(shape.normals, 2)], -1).reshape(-1, 6) + 0.0
    _, vertex = np.unique(keys, axis=0, return_inverse=True)
    return (np.bincount(vertex, values * trust) / np.bincount(vertex, trust))[vertex]
