"""Ice, the outpost that was wrecked on it, and the sky above."""
import numpy as np

from kit.colour import ease, mix
from kit.shape import Shape, join
from kit.solids import ball, beam, block, box, cone, crystal, loft, plate, polygon, ring, stack, strip
from kit.space import Y, around, frame, looking, mottle
from scenery import ironwork, rocks
from scenery.ironwork import BEACON, DARK, LAMP, OPEN, STEEL

SNOW, ICE, DEEP_ICE, ROCK, PAINT, SHINE = "#EAF4FB", "#7CC6E8", "#2F7FD1", "#3B4A6B", "#F2702E", "#7DF3FF"


def icy(shape):
    glints = mottle(shape.centres, 1.1)
    return shape.paint(mix(DEEP_ICE, "#A5E6FF", ease(glints, -0.9, 0.6))[:, None]).capped(SNOW, 0.72)


def icicles(chance, points, longest):
    return join(cone(0.2, chance.uniform(0.35, 1) * longest, 3).fade(ICE, "#E4FBFF").turn(x=180).at(*point)
                for point in points)


def arch(chance, span, height, girth):
    """Stands along X, feet on the ground. Returns its look and its solid."""
    rings, under = [], []
    for angle in np.linspace(-0.08, np.pi + 0.08, 10):
        radius = girth * (1 + 0.75 * np.cos(angle) ** 4)
        middle = np.array((np.cos(angle) * span / 2, np.sin(angle) * height, 0))
        outward = np.array((np.cos(angle), np.sin(angle), 0))
        section = (ring(0, radius, radius * 1.2, sides=6)
                   + [[chance.uniform(-0.2, 0.2) * girth for _ in range(3)] for _ in range(6)])
        rings.append(middle + section @ [outward, (-outward[1], outward[0], 0), (0, 0, 1)])
        under += [middle - outward * radius * 0.6 + (x, 0, x) for x in (-0.4, 0.4)] * int(middle[Y] > height * 0.7)
    solid = loft(rings, caps=OPEN)
    return icy(solid) + icicles(chance, under, 2.4), solid


def ice_bridge(chance, left, right):
    """Under the two edges of a way: thick at its ends and thin in the middle."""
    depth = 0.9 + 3 * np.linspace(-1, 1, len(left))[:, None] ** 2
    out = (left - right) * 0.08

    def rough(points):
        return points + [[chance.uniform(-0.2, 0.2) for _ in range(3)] for _ in points]

    rows = [right, rough(right - out - (0, 0.45, 0)), rough(right + out * 3 - depth * (0, 1, 0)),
            rough(left - out * 3 - depth * (0, 1, 0)), rough(left + out - (0, 0.45, 0)), left]
    under = join(strip(b, a) for a, b in zip(rows, rows[1:]))
    return (icy(under) + strip(right, left).smooth().paint(SNOW).at(y=0.02)
            + icicles(chance, [*rows[1][1:-1], *rows[4][1:-1]], 2))


def shards(chance, size):
    """A cluster of ice crystals round one that shines."""
    outer = join(crystal(0.2, chance.uniform(0.55, 0.95), 4).turn(x=chance.uniform(18, 38)).at(0, -0.1, 0.2).turn(y=yaw)
                 for yaw in around(4, chance.uniform(0, 90)))
    return (outer.fade(DEEP_ICE, "#C9F4FF") + crystal(0.22, 1.4, 5).turn(x=6).glow(SHINE).at(y=-0.1)).scale(size)


def drift(length, height):
    return stack([(-0.02, 1), (height * 0.6, 0.55, 0.55, 0.1), (height, 0, 0, 0.2)], 7,
                 caps=OPEN).scale(length * 0.55, 1, length).smooth().paint(SNOW)


def footprints():
    sole = polygon(ring(0.02, 0.11, 0.2, sides=5)).paint("#7F9CD6")
    return join(sole.at(0.13 * (-1) ** step, 0, step * 0.5 - 0.75) for step in range(4))


def frozen_pool(chance, radius):
    """A sheet of bare ice in a bank of snow."""
    wobble = np.array([[chance.uniform(0.8, 1.15)] for _ in range(11)]) * (1, 0, 0.8) + (0, 1, 0)
    rings = [ring(y, reach * radius, sides=11) * wobble
             for y, reach in ((-0.02, 1.2), (0.12, 1.06), (0.04, 0.97), (0.04, 0.55), (0.04, 0))]
    ice = loft(rings[2:], caps=OPEN)
    return (loft(rings[:3], caps=OPEN).smooth().paint(SNOW)
            + ice.paint(mix("#3D9BE0", "#9BE0FA", ease(mottle(ice.centres, 0.9), -0.8, 0.8))[:, None]))


def hut(length=7.0, radius=2.7):
    """A half-round shelter with its door towards +Z. Returns its look and its solid."""

    def bow(z, size):
        angles = np.linspace(0, np.pi, 8)
        return np.stack([np.cos(angles) * size, np.sin(angles) * size * 1.15, np.full(8, z)], 1)

    def roof(start, end, size):
        return loft([bow(start, size), bow(end, size)])

    half = length / 2
    shell = roof(-half, half, radius)
    ribs = join(roof(z - 0.14, z + 0.14, radius + 0.1) for z in (-half / 3, half / 3))
    blanket = loft([bow(z, size) for z, size in ((-half - 0.2, radius), (0.2 - half, radius + 0.3),
                                                 (half - 0.2, radius + 0.3), (half + 0.2, radius))], caps=OPEN)
    front = join([
        block(1.5, 2.2, 0.3).paint(DARK),
        block(1.1, 1.95, 0.36).paint("#DDE3F2"),
        box(0.5, 0.5, 0.4).glow(LAMP).at(y=1.45),
        (box(0.85, 0.85, 0.16).paint(DARK) + box(0.65, 0.65, 0.2).glow(LAMP)).at(1.55, 1.3).paired(),
    ]).at(z=half)
    windows = join(box(0.3, 0.55, 1.1).glow(LAMP).turn(z=20).at(radius * 0.84, 1.4, z)
                   for z in (-half * 0.66, 0, half * 0.66)).paired()
    flue = stack([(2.6, 0.2), (4.2, 0.2), (4.2, 0.36), (4.5, 0)], 5, caps=OPEN).paint(DARK).at(0.9, 0, -1.6)
    look = join([
        shell.paint(PAINT),
        ribs.paint(DARK),
        blanket.only(blanket.centres[:, Y] > radius * 0.9).smooth().paint(SNOW),
        front,
        windows,
        flue,
    ])
    return look.bottomless(), shell


def crawler():
    """A tracked truck facing +Z."""
    track = plate([(-1.7, 0), (1.5, 0), (2.1, 0.55), (1.8, 0.95), (-1.9, 0.95), (-2.1, 0.5)], 0.7, 0, DARK,
                  "#454B66").turn(y=-90)
    wheels = join(stack([(0, 0.33), (0.08, 0)], 6, caps=OPEN).paint(STEEL).turn(z=-90).at(0.35, 0.48, z)
                  for z in (-1.3, -0.4, 0.5, 1.4))
    cab = plate([(-0.2, 0.8), (1.9, 0.8), (2, 1.6), (1.45, 2.6), (-0.2, 2.6)], 2.1, 0,
                PAINT).turn(y=-90).capped(SNOW, 0.9)
    glass = (plate([(0.2, 1.75), (1.94, 1.75), (1.57, 2.42), (0.2, 2.42)], 1.8, 0).turn(y=-90)
             + box(2.14, 0.6, 1).at(0, 2.08, 0.75))
    return join([
        (track + wheels).at(x=1.1).paired(),
        cab,
        glass.paint("#1B3A66"),
        box(2.2, 0.7, 1.9).paint(STEEL).capped(SNOW).at(0, 1.25, -1.15),
        box(0.36, 0.26, 0.1).glow(LAMP).at(0.65, 1.25, 1.98).paired(),
        ball(0.18, 4, 2).glow(BEACON).at(0.6, 2.72, 0.3),
    ])


def radio_mast(height):
    """Its top has snapped and hangs to one side."""
    snapped = ironwork.lattice(4, 0.9, 0.4, 3, "#DDE3F2", 0.07) + ball(0.28, 4, 2).glow(BEACON).at(y=4.2)
    return (ironwork.lattice(height, 2.4, 0.9, 5, PAINT) + box(1.5, 0.2, 1.5).paint(DARK).capped(SNOW).at(y=height)
            + snapped.turn(z=-38).at(y=height) + ironwork.dish(0.9).turn(x=80).at(0, height * 0.72, 1))


def fallen_dish():
    """Returns its look and its solid."""
    mount = stack([(0, 1.3), (0.5, 1.2), (2.6, 0.6), (3.2, 0.6)], 6, bands=[DARK, STEEL, PAINT]).capped(SNOW)
    tipped = frame((0, 4.2, 0.7), (48, 0, 14))
    look = mount + ironwork.dish(2.7).placed(tipped) + beam((0, 3, 0), (0, 3.8, 0.3), 0.7).paint(DARK)
    return look, mount + stack([(-0.8, 0.6), (0, 2.7)], 6).placed(tipped)


def marker_flag():
    return (ironwork.rod((0, 0, 0), (0.08, 1.7, 0), 0.035).paint(DARK)
            + Shape.of([[(0.07, 1.3, 0), (0.75, 1.45, 0.1), (0.08, 1.7, 0)]]).paint(PAINT).made_of("Foliage"))


def floe(chance, radius):
    outline = ring(1, radius, radius * 0.7, sides=7) * [(size, 1, size)
                                                        for size in (chance.uniform(0.6, 1.15) for _ in range(7))]
    return loft([outline - (0, 1, 0), outline], [ICE], (False, True)).capped(SNOW).turn(y=chance.uniform(0, 180))


def iceberg(chance, radius, height):
    return icy(rocks.spire(chance, [(0, radius), (height * 0.75, radius * 0.8), (height, radius * 0.55)], 5, 0.3))


def aurora(length, height):
    """A winding curtain of light, to be seen from +Z."""
    shares = np.linspace(-1, 1, 41)
    hem = np.stack([shares * length / 2, 8 * np.sin(shares * 5) - 12 * shares ** 2,
                    16 * np.sin(shares * 8) + 60 * shares ** 2], 1)
    rays = np.outer(height * (0.8 + 0.22 * np.sin(shares * 47)), (0.1, 1, 0))

    def sheet(lower, upper, colour, opacities):
        part = strip(hem + rays * lower, hem + rays * upper)
        on_lower = np.linalg.norm(part.points[:, :, None] - (hem + rays * lower), axis=-1).min(-1) < 1e-6
        return part.veil(colour,
                         np.where(on_lower, *opacities) * ease(np.abs(part.points[..., 0]), length / 2, length / 5))

    return sheet(-0.08, 0.04, "#52FFB8", (0, 0.8)) + sheet(0.04, 1, "#52FFB8", (0.8, 0))


def night_sky(chance, towards_moon):
    """The moon and the stars, near enough to show through the fog."""

    def facing(shape, direction):
        position = np.array(direction) / np.linalg.norm(direction) * 190
        return shape.placed(looking(position, (0, 0, 0)))

    star = Shape.of([[(-1, 0, 0), (0, -1.4, 0), (1, 0, 0)], [(1, 0, 0), (0, 1.4, 0), (-1, 0, 0)]])
    stars = [facing(star.scale(chance.uniform(0.2, 0.5)), (np.sin(yaw), chance.uniform(0.22, 1.1), np.cos(yaw)))
             for yaw in np.arange(90) * 2.4]
    return join(stars + [facing(stack([(0, 11), (0.1, 0)], 20, caps=OPEN).turn(x=90), towards_moon)]).glow("#F2F8FF")
