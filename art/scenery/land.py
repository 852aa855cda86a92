"""Plateaus, their slopes, and the water round them. Outlines and paths are rows of (x, z)."""
from dataclasses import dataclass
from typing import Callable

import numpy as np
from mathutils import Vector
from mathutils.geometry import delaunay_2d_cdt

from kit.colour import ease, mix
from kit.cutting import stained
from kit.shape import Shape, join
from kit.solids import loft, polygon, strip
from kit.space import Y, around, mottle, polar, rounded, unit


@dataclass(frozen=True)
class Soil:
    """How land is coloured."""

    top: Callable  # colours at an array of points
    lip: str  # the turf or snow that hangs over an edge
    strata: tuple  # a cliff's colours, from the top down
    foot: str
    trail: Callable = None  # for an array of points, metres outside the nearest trail
    trodden: str = None

    def dress(self, ground):
        ground = ground.paint(self.top(ground.points))
        return stained(ground, self.trail(ground.points), self.trodden).mottled(0.07, 2.5) if self.trail else ground


def coast(corners, chance, spacing=2.1):
    """A natural outline near the corners, anticlockwise from above."""
    path = rounded(corners, 1, closed=True)
    if np.cross(path, np.roll(path, -1, 0)).sum() > 0:
        path = path[::-1]
    path = np.vstack([path, path[:1]])
    along = np.concatenate([[0], np.linalg.norm(np.diff(path, axis=0), axis=1).cumsum()])
    steps = np.linspace(0, along[-1], round(along[-1] / spacing), endpoint=False)
    outline = np.stack([np.interp(steps, along, path[:, axis]) for axis in (0, 1)], 1)
    return grown(outline, np.array([[chance.uniform(-0.17, 0.17) * spacing] for _ in outline]))


def trails(paths, width):
    """The `trail` of a soil: these paths, and their twins on the other side of the map."""
    paths = [rounded(path) * side for path in paths for side in (1, -1)]
    return (lambda points: np.min([distance_to(points[..., ::2], path) for path in paths], 0) - width / 2
            + 0.3 * mottle(points, 2))


def grown(outline, distance):
    """An outline pushed outwards, by one distance or by a column of them."""
    along = unit(np.roll(outline, -1, 0) - np.roll(outline, 1, 0))
    return outline + along[:, ::-1] * (-1, 1) * distance


def raised(outline, y):
    return np.column_stack([outline[:, 0], np.broadcast_to(y, len(outline)), outline[:, 1]])


def distance_to(points, path, closed=False):
    """From each (x, z) to the nearest part of a path."""
    path = np.array(path, float)
    starts, ends = (path, np.roll(path, -1, 0)) if closed else (path[:-1], path[1:])
    offsets, spans = points[..., None, :] - starts, ends - starts
    shares = np.clip((offsets * spans).sum(-1) / (spans * spans).sum(-1), 0, 1)
    return np.linalg.norm(offsets - shares[..., None] * spans, axis=-1).min(-1)


def within(points, outline):
    a, b = outline - points[..., None, :], np.roll(outline, -1, 0) - points[..., None, :]
    return np.abs(np.arctan2(np.cross(a, b), (a * b).sum(-1)).sum(-1)) > np.pi


def field(outline, y, inner):
    """A level face filling the outline, with a vertex at each of the `inner` points."""
    points = [Vector(point) for point in (*outline[::-1], *inner)]
    vertices, _, faces, *_ = delaunay_2d_cdt(points, [], [list(range(len(outline)))], 1, 1e-3)
    vertices = raised(np.array(vertices), y)
    return Shape.of([vertices[face[::-1]] for face in faces])


def meadow(outline, y, soil, chance, spacing=2.0):
    low, high = outline.min(0), outline.max(0)
    grid = np.array([(x + row % 2 * spacing / 2 + chance.uniform(-0.3, 0.3), z + chance.uniform(-0.3, 0.3))
                     for row, z in enumerate(np.arange(low[1], high[1], spacing * 0.87))
                     for x in np.arange(low[0], high[0], spacing)])
    top = field(outline, y, grid[within(grid, outline) & (distance_to(grid, outline, True) > spacing / 2)])
    return soil.dress(top)


def cliff(outline, top, bottom, soil, chance, rough=0.62):
    """An overhanging lip, and rock in columns below it."""

    def wobble(amount):
        return np.array([[chance.uniform(-amount, amount)] for _ in outline])

    ragged = top - 0.55 - np.arange(len(outline)) % 2 * 0.3 + wobble(0.15)[:, 0]
    lip = [raised(grown(outline, 0.2), ragged), raised(grown(outline, 0.28), top - 0.2), raised(outline, top)]
    turf = loft(lip, caps=(False, False)).smooth(70)
    turf = turf.paint(mix(soil.lip, soil.top(turf.points), ease(turf.points[..., Y], top - 0.6, top)))

    columns, levels = wobble(rough * 0.7), np.linspace(top - 1.1, bottom, max(2, min(4, round((top - bottom) / 2.8))))
    rings = [lip[0]] + [raised(grown(outline, columns + wobble(rough * 0.45) - 0.25 + 0.1 * (top - 1.1 - y) ** 0.9),
                               y + wobble(0.35)[:, 0] * (0 < i < len(levels) - 1)) for i, y in enumerate(levels)]
    bands = [soil.strata[i % len(soil.strata)] for i in range(len(levels))]
    rock = loft(rings[::-1], bands[::-1], (False, False))
    rock = rock.tint(soil.foot, ease(rock.points[..., Y], top - 2, top - 9) * 0.8)
    return turf + rock.paint(rock.colours * (1 + 0.24 * mottle(rock.centres * (1, 0.2, 1), 1.3))[:, None, None])


def prism(outline, top, bottom):
    """A plateau's floor and its walls, to collide with."""
    upper = raised(outline, top)
    return polygon(upper), loft([raised(outline, bottom), upper], caps=(False, False))


def causeway(start, end, width, hump=0.0, steps=1):
    """The left and right edges of a way from one point to another, arched by `hump` (or sagging, if negative)."""
    shares = np.linspace(0, 1, steps + 1)[:, None]
    start, end = np.array(start, float), np.array(end, float)
    middle = start + (end - start) * shares + 4 * hump * shares * (1 - shares) * (0, 1, 0)
    left = unit(np.cross((0, 1, 0), end - start)) * width / 2
    return middle + left, middle - left


def walkway(left, right):
    return strip(right, left)


def embankment(start, end, width, soil, chance):
    """A slope of land up from `start` to `end`: its look, its floor and its walls."""
    left, right = causeway(start, end, width, steps=5)
    spread = (left - right) / width

    def flank(edge, way):

        def jutting(least, most):
            return edge + way * spread * [[chance.uniform(least, most)] for _ in edge]

        waist, foot = jutting(-0.1, 0.45), jutting(0.2, 0.7)
        waist[:, Y], foot[:, Y] = (edge[:, Y] + start[Y]) / 2 - 0.1, start[Y] - 0.4
        return strip(foot, waist) + strip(waist, edge)

    rows = [right - spread * 0.25 - (0, 0.35, 0), right, (left + right) / 2, left, left + spread * 0.25 - (0, 0.35, 0)]
    turf = (strip(rows[0], rows[1]) + strip(rows[1], rows[2]) + strip(rows[2], rows[3])
            + strip(rows[3], rows[4])).smooth().at(y=0.02)
    sides = (flank(rows[0], -1) + flank(rows[4], 1).inside_out()).paint(soil.strata[1])
    sides = sides.paint(sides.colours * (1 + 0.3 * mottle(sides.centres, 0.8))[:, None, None])
    down = (0, start[Y] - end[Y] - 0.1, 0)
    walls = strip(rows[0] + down, right) + strip(left, rows[4] + down)
    return soil.dress(turf) + sides, walkway(left, right), walls


def sea(y, shores, colours, foam):
    """Out to the horizon. `colours` is (metres from the nearest shore, colour), from the shallows outwards."""
    inner = [point for shore in shores for gap, step in ((0, 2), (6, 3)) for point in grown(shore, gap)[::step]]
    inner += [polar(radius, yaw + radius) for radius in (48, 70, 120, 230) for yaw in around(16)]
    water = field(np.array([polar(450, yaw) for yaw in around(22)]), y, inner)
    water = water.only(~np.any([within(water.points[..., ::2], grown(shore, 0.3)).all(1) for shore in shores], 0))
    flat = water.points[..., ::2]
    gap = np.min([distance_to(flat, shore, True) * ~within(flat, shore) for shore in shores], 0)
    water = water.paint(colours[0][1])
    for (near, _), (far, colour) in zip(colours, colours[1:]):
        water = water.tint(colour, ease(gap, near, far))
    return (water + join(_surf(shore, y + 0.08) for shore in shores).paint(foam)).made_of("Water")


def _surf(shore, y):
    reach = 1.15 + 0.5 * mottle(raised(shore, y), 2.5)[:, None]
    return loft([raised(grown(shore, reach), y), raised(grown(shore, -0.8), y)], caps=(False, False))
