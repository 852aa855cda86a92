"""Capitals bent from neon tube."""
import numpy as np

from kit.shape import Shape, join
from kit.space import unit

# Strokes on a grid two wide and four high; each pair of digits is a point.
STROKES = {"A": "00 03 14 23 20, 02 22", "E": "24 04 00 20, 02 12", "G": "24 04 00 20 22 12", "I": "10 14",
           "L": "04 00 20", "M": "00 04 12 24 20", "N": "00 04 20 24", "O": "00 04 24 20 00", "P": "00 04 24 22 02",
           "R": "00 04 24 22 02 20", "S": "24 04 02 22 20 00", "T": "04 24, 14 10", "V": "04 10 24"}


def word(text, height, upright=False):
    """Centred and facing +Z; `upright` sets the letters one below another."""
    step = np.array((0, -5.4, 0) if upright else (3.3, 0, 0))
    letters = join(_letter(letter).at(*step * (i - (len(text) - 1) / 2)) for i, letter in enumerate(text))
    return letters.at(-1, -2).scale(height / 4)


def _letter(letter):
    strokes = [np.array([(int(x), int(y), 0.0) for x, y in stroke.split()]) for stroke in STROKES[letter].split(",")]
    return join(_bar(start, end) for stroke in strokes for start, end in zip(stroke, stroke[1:]))


def _bar(start, end):
    along = unit(end - start) * 0.26
    left = np.cross((0, 0, 1), along)
    corners = np.array([start - along - left, end + along - left, end + along + left, start - along + left])
    return Shape.of([corners[[0, 1, 2]], corners[[0, 2, 3]]])
