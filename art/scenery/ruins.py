"""What was built on the island, long ago in stone and lately in rope."""
import numpy as np

from kit.colour import ease, mix
from kit.shape import Shape, join
from kit.solids import box, cone, cylinder, inset, loft, plate, ring, stack, strip, tube
from kit.space import Y, around, looking, mottle, polar
from scenery.land import causeway, raised

STONE, WORN, JOINT, LICHEN = "#D6C397", "#A39A78", "#55553F", "#6FB040"
JADE, OCHRE, RUNE, FLAME = "#2FA39A", "#C9683B", "#5CFFE0", "#FFC93D"
TIMBER, PLANK, ROPE = "#7A4A2B", "#C48D4E", "#E3C98F"


def _weathered(chance, shape):
    return shape.paint(mix(STONE, WORN, chance.random()))


def mossy(shape, amount=0.0):
    patches = ease(mottle(shape.points, 2.4), 0.05 - amount, 0.5 - amount)
    return shape.tint(LICHEN, patches * ease(shape.normals[..., Y], -0.4, 0.8) * (shape.materials == "Matte")[:, None])


def dressed_stone(chance, width, height, relief=0.12):
    """The face of one stone in a wall, centred and looking along +Z."""
    x, y, bevel = width / 2, height / 2, 0.09
    rim = np.array([(-x, -y, 0), (x, -y, 0), (x, y, 0), (-x, y, 0), (-x, -y, 0)])
    face = rim - np.sign(rim) * bevel + (0, 0, relief * chance.uniform(0.6, 1.4))
    stone = _weathered(chance, (strip(rim, face) + Shape.of([face[[0, 1, 2]], face[[0, 2, 3]]])).smooth(70))
    return stone.tint(JOINT, (stone.points[..., 2] == 0) * 0.45)


def masonry(chance, width, height, courses, length=1.9):
    """A wall's face, standing on the origin."""
    stones = []
    for course in range(courses):
        count = max(1, round(width / length)) + course % 2
        joints = np.linspace(-width / 2, width / 2, count + 1)
        joints[1:-1] += [chance.uniform(-0.2, 0.2) * length for _ in range(count - 1)]
        stones += [dressed_stone(chance, b - a, height / courses).at((a + b) / 2, (course + 0.5) * height / courses)
                   for a, b in zip(joints, joints[1:])]
    return join(stones)


def paving(chance, width, hole=0.0, size=2.3):
    """A square of flagstones, without those that lie wholly within a square `hole`."""
    count = round(width / size)
    side = width / count
    middles = (np.arange(count) - (count - 1) / 2) * side
    return join(dressed_stone(chance, side, side, 0.04).turn(x=-90).at(x, -0.04, z) for x in middles for z in middles
                if max(abs(x), abs(z)) + side / 2 > hole / 2 + 0.01)


def tier(chance, width, height, hole):
    """One step of the ruin, with a painted frieze under its edge."""
    faces = join(masonry(chance, width - 0.3, height - 0.5, 2, 3.6).at(z=width / 2 - 0.15).turn(y=yaw)
                 for yaw in (0, 90, 180, 270))
    corner = width / 2 * 2 ** 0.5
    levels = [(height - 0.5, corner - 0.25), (height - 0.5, corner), (height - 0.24, corner),
              (height - 0.24, corner + 0.16), (height - 0.04, corner + 0.16), (height - 0.04, corner)]
    frieze = stack(levels, 4, bands=[JOINT, OCHRE, JOINT, STONE, STONE], caps=(False, False))
    teeth = join(Shape.of([[(x - 0.3, height - 0.48, 0), (x + 0.3, height - 0.48, 0), (x, height - 0.26, 0)]])
                 for x in np.linspace(0.7 - width / 2, width / 2 - 0.7, round(width)))
    return (faces + frieze + teeth.paint(STONE).at(z=width / 2 + 0.02).ringed(4)
            + paving(chance, width, hole).at(y=height))


def stairs(chance, start, end, width):
    """Stone steps between low side walls."""
    rise, run = end[Y] - start[Y], np.hypot(end[0] - start[0], end[2] - start[2])
    count = round(rise / 0.34)
    steps = []
    for i in range(count):
        y, z, up, on = i * rise / count, (i - 0.5) * run / count, rise / count, run / count
        profile = np.array([(0, y, z), (0, y + up - 0.06, z), (0, y + up, z + 0.07),
                            (0, y + up, z + on + (i == count - 1) * on / 2)])
        edges = [width / 2, chance.uniform(-0.3, 0.3) * width, -width / 2]
        steps += [_weathered(chance, strip(profile + (b, 0, 0), profile + (a, 0, 0))) for a, b in zip(edges, edges[1:])]
    outline = [(-0.6, -0.2), (run, -0.2), (run, rise + 0.14), (run - 0.3, rise + 0.14), (-0.6, 0.14)]
    cheek = plate(outline, 0.5, 0, WORN, STONE).turn(y=-90).at(x=width / 2 + 0.25)
    courses = [dressed_stone(chance, 2, 0.9).turn(y=90).at(width / 2 + 0.5, y + 0.45, z + 1)
               for y in np.arange(0, rise - 1, 0.9) for z in np.arange((y + 0.9) * run / rise - 0.6, run - 1.5, 2)[:2]]
    return (join(steps) + join([cheek, *courses]).paired()).placed(looking(start, (end[0], start[Y], end[2])))


def _ashlar(width, height, depth):
    levels = [(0, width, depth), (height - 0.09, width, depth), (height, width - 0.18, depth - 0.18)]
    return stack([(y, across * 0.707, deep * 0.707) for y, across, deep in levels], 4, caps=(False, True))


def wall(chance, width, rows=3):
    """Tumbledown, and lower towards +X."""
    stones = []
    for row in range(rows):
        count = max(1, round(width / 1.25) - row)
        stones += [_weathered(chance, _ashlar(1.22, 0.6, chance.uniform(0.75, 0.9))).turn(y=chance.uniform(-5, 5))
                   .at((i + 0.5) * 1.25 - width / 2 + row * 0.4, row * 0.58 - 0.02) for i in range(count)]
    return join(stones)


def pillar(chance, height, whole=True):
    """A broken one ends in a slanting fracture."""
    top = height - 0.4 * whole
    levels = [(0.4, 0.6), (0.58, 0.5), (top * 0.55, 0.49), (top * 0.55, 0.55), (top * 0.55 + 0.28, 0.55),
              (top * 0.55 + 0.28, 0.48), (top, 0.46)]
    rings = [ring(*level, sides=6) for level in levels]
    if not whole:
        rings[-1][:, Y] += rings[-1][:, 0] * 0.5 + [chance.uniform(-0.15, 0.15) for _ in range(6)]
    shaft = loft(rings, [WORN, STONE, JOINT, JADE, STONE, STONE], (False, not whole)).turn(y=chance.uniform(0, 60))
    plinth = stack([(0, 0.92), (0.3, 0.92), (0.4, 0.78)], 4, caps=(False, True)).paint(WORN)
    capital = stack([(top - 0.2, 0.6), (top + 0.1, 0.92), (height, 0.92)], 4, bands=[WORN, OCHRE], caps=(False, True))
    return join([plinth, shaft] + [capital] * whole)


def dais(chance, radius, height):
    """Rings of wedge-shaped stones round a painted middle."""

    def wedge(inner, outer, angle, colour):
        outline = [polar(outer, angle / 2), polar(outer, 0), polar(outer, -angle / 2), polar(inner, -angle / 2),
                   polar(inner, angle / 2)]
        rings = [raised(inset(outline, gap), y) for gap, y in ((0.01, -0.05), (0.01, height - 0.04), (0.05, height))]
        return (loft([points[::-1] for points in rings], caps=(False, True)).smooth(50)
                .paint(mix(colour, WORN, chance.uniform(0, 0.45))))

    courses = ((0.78, 1, 18, STONE), (0.7, 0.78, 24, OCHRE), (0.42, 0.7, 12, STONE), (0.18, 0.42, 7, STONE))
    stones = [wedge(inner * radius, outer * radius, 360 / count, colour).turn(y=yaw)
              for inner, outer, count, colour in courses for yaw in around(count, 7)]
    return (join(stones) + cylinder(radius * 0.18, height).paint(JADE)
            + cylinder(radius * 0.97, height - 0.06, 18).paint(JOINT))


def idol(size):
    """A great stone head with lit eyes, looking both ways along Z."""
    features = join([
        box(0.86, 0.13, 0.16).paint(WORN).at(0, 0.72, 0.42),
        box(0.2, 0.11, 0.06).glow(RUNE).at(0.22, 0.58, 0.41).paired(),
        stack([(0.34, 0.17), (0.68, 0.08)], 4).paint(STONE).at(z=0.44),
        box(0.5, 0.1, 0.06).paint(JOINT).at(0, 0.2, 0.41),
    ])
    plumes = join(plate([(-0.1, 0.45), (0.1, 0.45), (0.16, 0.85), (0, 1.0), (-0.16, 0.85)], 0.2, 0.05, colour,
                        STONE).turn(z=roll).at(y=0.48)
                  for roll, colour in ((-66, JADE), (-33, OCHRE), (0, JADE), (33, OCHRE), (66, JADE)))
    return join([
        box(1, 1, 0.84, 0.1).paint(STONE).at(y=0.48),
        features.ringed(2),
        plumes,
        box(1.24, 0.34, 0.26, 0.04).paint(JADE).at(y=0.42),
    ]).scale(size)


def brazier():
    bowl = stack([(0, 0.4), (0.2, 0.22), (0.7, 0.2), (1.0, 0.5), (1.12, 0.5), (1.02, 0)], 6,
                 bands=[WORN, STONE, WORN, JADE, JOINT], caps=(False, False))
    tongue = tube([(0, 0, 0), (0, 0.22, 0.08), (0.03, 0.48, 0), (-0.04, 0.8, 0.03)], [0.12, 0.24, 0.13, 0], 4,
                  caps=(False, False))
    fire = tongue.scale(1.15).glow(FLAME) + cone(0.17, 0.5, 3).turn(x=14).at(z=0.2).ringed(3).glow("#FF6B1F")
    return bowl + fire.at(y=1.02)


def _plank(chance, left, right):
    ends = [left + (left - right) * chance.uniform(0, 0.08), right + (right - left) * chance.uniform(0, 0.08)]
    section = np.array([(0.33, 0.02, 0), (-0.33, 0.02, 0), (0, -0.14, 0)])
    plank = loft([section, section + (0, 0, np.linalg.norm(ends[1] - ends[0]))], caps=(False, False))
    return plank.placed(looking(*ends)).paint(mix(PLANK, TIMBER, chance.uniform(0, 0.6)))


def rope_bridge(chance, start, end, width, sag):
    length = np.linalg.norm(np.subtract(end, start))
    left, right = causeway(start, end, width, -sag, round(length / 0.74))
    parts = [_plank(chance, a, b) for a, b in zip(left, right)]
    for edge in causeway(start, end, width, -sag * 1.3, 5):
        rail = edge + (0, 1.15, 0)
        parts.append(tube(rail, 0.055, 3, caps=(False, False)).paint(ROPE))
        parts += [tube([point - (0, 1.12, 0), point], 0.04, 3, caps=(False, False)).paint(ROPE) for point in rail[1:-1]]
        post = stack([(-0.4, 0.2), (1.05, 0.18), (1.4, 0.22)], 4, bands=[TIMBER, ROPE], caps=(False, True))
        parts += [post.at(*edge[0]), post.at(*edge[-1])]
    return join(parts)
