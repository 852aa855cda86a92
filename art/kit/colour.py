"""Colours. Scripts write them as sRGB hex texts; everything past this module is linear RGB."""
import numpy as np


def linear(colour):
    """Linear RGB of a hex text; anything else is taken to be linear already."""
    if not isinstance(colour, str):
        return np.asarray(colour, float)
    encoded = np.array([int(colour[i:i + 2], 16) for i in (1, 3, 5)]) / 255
    return np.where(encoded <= 0.04045, encoded / 12.92, ((encoded + 0.055) / 1.055) ** 2.4)


def mix(first, second, share):
    """`share` of the way from one colour to the other; it may be an array of shares."""
    share = np.clip(share, 0, 1)[..., None]
    return linear(first) * (1 - share) + linear(second) * share


def dim(colour, factor):
    return linear(colour) * factor


def ease(value, start=0.0, end=1.0):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    share = np.clip((value - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)
