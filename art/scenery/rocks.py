"""Stone and ice, and what stands on the horizon. Makers take a `Random`, so that no two come out alike."""
import numpy as np

from kit.colour import ease, mix
from kit.shape import join
from kit.solids import ball, hull, loft, ring
from kit.space import Y, Z, around, mottle, polar


def boulder(chance, width, height, depth, corners=16):
    """Standing on the origin, and a little sunk into the ground."""
    tiers = ((-0.15, 0.9, corners // 3), (0.5, 1.08, corners // 3), (0.92, 0.58, corners - corners // 3 * 2 - 1))
    lean, points = chance.uniform(-0.2, 0.2), []
    for rise, girth, count in tiers:
        for yaw in around(count + (rise < 0.9), chance.uniform(0, 360)):
            x, z = polar(girth * chance.uniform(0.85, 1.12), yaw + chance.uniform(-14, 14))
            points.append((x + lean * rise, rise * (1 + lean * x * 1.5) + chance.uniform(-0.14, 0.14) * (rise == 0.5),
                           z))
    points = np.multiply(points, (width / 2, height, depth / 2))
    solid = hull(points.round(3).tolist())
    return solid.only(solid.points[..., Y].max(1) > 0)


def spire(chance, profile, sides=7, rough=0.18):
    """A rough column through levels of (y, radius)."""
    rings = []
    for level, (y, radius) in enumerate(profile):
        points = ring(y, radius, sides=sides)
        jitter = np.array([[chance.uniform(-rough, rough) for _ in range(3)] for _ in points])
        rings.append(points + jitter * radius * (1, 0.7 if level else 0, 1))
    return loft(rings, caps=(False, True))


def mountain(chance, radius, height, rock, snow):
    """A peak between two lower shoulders, to be seen from +Z."""

    def peak(size):
        profile = [(0, radius * size), (height * 0.36 * size, radius * 0.55 * size),
                   (height * 0.78 * size, radius * 0.24 * size), (height * size, 0)]
        return spire(chance, profile, 6, 0.24)

    ridge = (peak(1) + peak(chance.uniform(0.55, 0.8)).at(x=radius * 0.62)
             + peak(chance.uniform(0.4, 0.65)).at(x=-radius * 0.7))
    ridge = ridge.only(ridge.facings[:, Z] > -0.55)
    line = ridge.centres[:, Y] / height + 0.22 * mottle(ridge.centres, radius * 0.3)
    return ridge.paint(rock).tint(snow, (line > 0.3) * 1.0)


def cloud(chance, length, top, underside):
    """Flat below, to be seen from +Z."""
    puffs = join(ball(length * size * chance.uniform(0.85, 1.15), 6, 4).scale(1.5, 0.8, 1)
                 .at(x * length, length * size * 0.25)
                 for x, size in ((-0.34, 0.1), (-0.12, 0.19), (0.14, 0.15), (0.36, 0.09)))
    puffs = puffs.warp(lambda points: np.maximum(points, (-np.inf, 0, -np.inf))).smooth(75)
    puffs = puffs.only(puffs.facings[:, Z] > -0.4)
    return puffs.paint(mix(underside, top, ease(puffs.points[..., Y], 0, length * 0.1))).lit_from_above()
