"""Crisp borders between colours, which vertex colours alone would blur."""
from dataclasses import replace

import numpy as np

from kit.space import unit


def split(shape, values):
    """The parts where `values`, one for each corner, are below and above nought."""
    corners = np.concatenate([shape.points, shape.normals, shape.colours], -1)
    parts = {False: ([], []), True: ([], [])}
    for index, (triangle, value) in enumerate(zip(corners, values)):
        for above, pieces in _halves(triangle, value):
            parts[above][0].extend(pieces)
            parts[above][1].extend([index] * len(pieces))
    return tuple(_rebuilt(shape, *parts[above]) for above in (False, True))


def stained(shape, values, colour, share=1.0):
    """Tinted where `values` are below nought."""
    below, above = split(shape, values)
    return below.tint(colour, share) + above


def _halves(triangle, value):
    above = value > 0
    if above.all() or not above.any():
        return [(bool(above[0]), [triangle])]
    lone = int(np.flatnonzero(above != (above.sum() == 2))[0])
    (a, b, c), (at_a, at_b, at_c) = np.roll(triangle, -lone, 0), np.roll(value, -lone)
    ab, ac = (a + (end - a) * np.clip(at_a / (at_a - at_end), 0.04, 0.96) for end, at_end in ((b, at_b), (c, at_c)))
    return [(bool(above[lone]), [(a, ab, ac)]), (not above[lone], [(ab, b, c), (ab, c, ac)])]


def _rebuilt(shape, triangles, sources):
    points, normals, colours = np.split(np.reshape(triangles, (-1, 3, 9)), 3, -1)
    return replace(shape.only(np.array(sources, int)), points=points, normals=unit(normals), colours=colours)
