"""Simple solids. Outlines run anticlockwise as seen from their front or from above."""
from itertools import product

import bmesh
import numpy as np
from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from kit.colour import mix
from kit.shape import Shape, join
from kit.space import X, Y, looking, unit


def polygon(outline):
    """A flat face, which need not be convex."""
    outline = np.array(outline, float)
    facing = np.cross(outline, np.roll(outline, -1, 0)).sum(0)
    face = Shape.of([outline[list(corners)] for corners in tessellate_polygon([outline.tolist()])])
    return face if face.facings.sum(0) @ facing >= 0 else face.inside_out()


def strip(lower, upper):
    """The quads between two rows of points; seen from the front, the rows run left to right."""
    quads = zip(lower, lower[1:], upper[1:], upper)
    return Shape.of([triangle for a, b, c, d in quads for triangle in ((a, b, c), (a, c, d))])


def loft(rings, bands=None, caps=(True, True)):
    """A skin over rings of equally many points, lowest first. `bands` colours each gap between two rings."""
    closed = [np.vstack([points, points[:1]]) for points in rings]
    parts = [strip(lower, upper) for lower, upper in zip(closed, closed[1:])]
    ends = [polygon(rings[0][::-1]), polygon(rings[-1])]
    if bands:
        parts = [part.paint(colour) for part, colour in zip(parts, bands)]
        ends = [ends[0].paint(bands[0]), ends[1].paint(bands[-1])]
    return join(parts + [end for end, wanted in zip(ends, caps) if wanted])


def ring(y, half_width, half_depth=None, z=0, sides=8, square=2.0):
    """A level ring with a flat side ahead: an ellipse, or nearer a rectangle as `square` grows past 2."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    across, ahead = (np.sign(wave) * np.abs(wave) ** (2 / square) for wave in (np.sin(angles), np.cos(angles)))
    half_depth = half_width if half_depth is None else half_depth
    return np.stack([across * half_width, np.full(sides, float(y)), ahead * half_depth + z], 1)


def stack(levels, sides=8, square=2.0, bands=None, caps=(True, True)):
    """A loft over levels of (y, half width[, half depth[, z]]); with radii alone it is a lathe."""
    return loft([ring(*level, sides=sides, square=square) for level in levels], bands, caps)


def cylinder(radius, height, sides=8):
    """Standing on the origin."""
    return stack([(0, radius), (height, radius)], sides).smooth(70)


def cone(radius, height, sides=5):
    """Standing on the origin, open below."""
    return stack([(0, radius), (height, 0)], sides, caps=(False, False))


def ball(radius, sides=8, bands=5):
    angles = np.linspace(0, np.pi, bands + 1)
    return stack([(-radius * np.cos(angle), radius * np.sin(angle)) for angle in angles], sides).smooth(80)


def hoop(radius, thickness, sides=12, around=4):
    """A torus lying level."""
    angles = np.linspace(0, 2 * np.pi, around + 1)
    levels = [(thickness * np.sin(angle), radius + thickness * np.cos(angle)) for angle in angles]
    return stack(levels, sides, caps=(False, False)).smooth(100)


def box(width, height, depth, bevel=0.0):
    """Centred on the origin."""

    def level(y, shrink):
        x, z = width / 2 - shrink, depth / 2 - shrink
        cut = bevel - shrink
        corners = [(x - cut, z), (x, z - cut), (x, cut - z), (x - cut, -z)]
        return np.array([(side * a, y, side * b) for side, (a, b) in product((1, -1), corners)])

    top = height / 2
    rings = [level(-top, bevel), level(bevel - top, 0), level(top - bevel, 0), level(top, bevel)]
    return (loft(rings, caps=(False, False)) + polygon(rings[0][::-2]) + polygon(rings[-1][::2])).smooth(58)


def block(width, height, depth, bevel=0.0):
    """A box standing on the origin, open below."""
    return box(width, height + bevel, depth, bevel).at(y=(height - bevel) / 2).bottomless()


def beam(start, end, width, height=None, bevel=0.0):
    """A box from one point to another."""
    length = (Vector(end) - Vector(start)).length
    return box(width, height or width, length, bevel).at(z=length / 2).placed(looking(start, end))


def tube(path, radii, sides=6, squash=1.0, bands=None, caps=(True, True)):
    """Swept along `path`. `radii` is one radius, or several spread evenly along it; `squash` narrows it across X."""
    path = np.array(path, float)
    radii = np.atleast_1d(radii)
    radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(radii)), radii)
    tangents = unit(np.gradient(path, axis=0))
    side = np.array((1.0, 0, 0) if abs(tangents[0][X]) < 0.9 else (0, 0, 1.0))
    rings = []
    for point, tangent, radius in zip(path, tangents, radii):
        side = unit(side - tangent * (side @ tangent))
        rings.append(point + ring(0, radius * squash, radius, sides=sides) @ [side, tangent, np.cross(side, tangent)])
    return loft(rings, bands, caps).smooth(20 + 360 / sides)


def inset(outline, distance):
    """A flat outline of (x, y) with every edge moved inwards."""
    outline = np.array(outline, float)
    along = unit(np.roll(outline, -1, 0) - outline)
    inward = np.stack([-along[:, 1], along[:, 0]], 1)
    before = np.roll(inward, 1, 0)
    mitre = (inward + before) / np.maximum(1 + (inward * before).sum(1), 0.35)[:, None]
    return outline + mitre * distance


def plate(outline, thickness, bevel=0.0, face="#FFFFFF", edge=None):
    """An outline of (x, y) given thickness along Z; a bevel grinds its rim to a sharp edge."""

    def level(points, z):
        return np.column_stack([points, np.full(len(points), z)])

    outline = np.array(outline, float)
    if np.cross(outline, np.roll(outline, -1, 0)).sum() < 0:
        outline = outline[::-1]
    back, front = (level(inset(outline, bevel), z) for z in (-thickness / 2, thickness / 2))
    rim = loft([back, level(outline, 0), front] if bevel else [back, front], caps=(False, False))
    return rim.paint(face if edge is None else edge) + (polygon(back[::-1]) + polygon(front)).paint(face)


def hull(points):
    """The convex solid round the points."""
    mesh = bmesh.new()
    bmesh.ops.convex_hull(mesh, input=[mesh.verts.new(point) for point in points])
    triangles = np.array(sorted(sorted(tuple(vertex.co) for vertex in face.verts) for face in mesh.faces))
    mesh.free()
    solid = Shape.of(triangles)
    outward = (solid.facings * (solid.centres - np.mean(points, 0))).sum(1) > 0
    return solid.only(outward) + solid.only(~outward).inside_out()


def crystal(radius, height, sides=5):
    """Standing on the origin, widest below its point."""
    return stack([(0, radius * 0.65), (height * 0.68, radius), (height, 0)], sides, caps=(False, False))


def leaf(length, width, rib, rim, rise=30, droop=60, outline=(0.15, 0.85, 1, 0.65, 0), fold=0.3):
    """One-sided, growing along +Z: it leaves the origin `rise` degrees up and bends down by `droop`."""
    pitches = np.radians(rise - droop * np.linspace(0, 1, len(outline) - 1))
    steps = np.stack([0 * pitches, np.sin(pitches), np.cos(pitches)], 1) * length / len(pitches)
    spine = np.vstack([np.zeros(3), np.cumsum(steps, 0)])
    half = strip(spine + np.outer(outline, (1, fold, 0)) * width / 2, spine).inside_out()
    half = half if half.facings[:, Y].sum() > 0 else half.inside_out()
    return half.paint(mix(rib, rim, half.points[..., X] / (width / 2))).smooth().paired()
