"""What grows. Each stands on the origin."""
import numpy as np

from kit.colour import ease, mix
from kit.shape import Shape, join
from kit.solids import ball, leaf, loft, ring, stack, tube
from kit.space import Y, Z, around, polar, rounded
from scenery.rocks import boulder

LEAF, MOSS, LIME = "#1E5631", "#4E9F3D", "#A5D648"
OPEN = (False, False)


def _palm_spine(height):
    shares = np.linspace(0, 1, 5)
    return np.stack([0 * shares, shares * height - 0.2, shares ** 2 * height * 0.24], 1)


def palm_trunk(height, **look):
    """Closed unless `look` says otherwise, so that it can stand as the tree's solid part."""
    return tube(_palm_spine(height), [0.42, 0.26, 0.22, 0.2, 0.19], 5, **look)


def palm(chance, height):
    """Leans towards +Z."""
    path = _palm_spine(height)
    trunk = palm_trunk(height, bands=["#A8763F", "#8A5A33"] * 2, caps=OPEN)
    fronds = join(_frond(chance.uniform(3.2, 3.9), rise + chance.uniform(-8, 8)).turn(y=yaw + chance.uniform(-12, 12))
                  for yaw, rise in zip(around(7), (22, 58, 26, 54, 18, 62, 38)))
    nuts = ball(0.24, 4, 2).paint("#6B4226").at(0, -0.25, 0.28).ringed(2)
    return trunk + (fronds + nuts).turn(x=12).at(*path[-1])


def _frond(length, rise):
    """Pairs of leaflets along an arching rib."""
    shares = np.linspace(0, 1, 8)
    pitches = np.radians(rise - 95 * shares[:-1])
    rib = np.vstack([np.zeros(3),
                     np.cumsum(np.stack([0 * pitches, np.sin(pitches), np.cos(pitches)], 1), 0)]) * length / 7
    widths = 0.85 * np.sin(np.pi * (0.16 + 0.8 * shares)) ** 0.8
    half = Shape.of([(rib[i], rib[min(i + 2, 7)], rib[i + 1] * 0.6 + rib[min(i + 2, 7)] * 0.4
                      + np.multiply((1, -0.42, 0), widths[i])) for i in range(7)])
    return (half.paint(mix("#3F9E3A", LIME, half.points[..., 0] / 0.85 + half.points[..., 2] / length * 0.3)).smooth()
            .paired().made_of("Foliage"))


def broadleaf_trunk(height, **look):
    return tube([(0, -0.3, 0), (0.1, height * 0.15, 0), (-0.25, height * 0.45, 0.1), (0.2, height * 0.85, 0)],
                [1.15, 0.62, 0.5, 0.4], 6, **look)


def broadleaf(chance, height):
    """A great tree on buttress roots, with a crown of flat clumps."""
    trunk = broadleaf_trunk(height, caps=OPEN)
    roots = tube([(0, 1.5, 0.3), (0, 0.45, 0.95), (0, -0.15, 1.9)], [0.35, 0.33, 0.12], 4,
                 caps=OPEN).ringed(4, chance.uniform(0, 90))
    wood, crown = [trunk, roots], [clump(chance, height * 0.62).at(y=height * 0.86)]
    for yaw in around(3, chance.uniform(0, 120)):
        x, z = polar(height * 0.33, yaw)
        y = height * chance.uniform(0.62, 0.76)
        wood.append(tube([(0, y - 2.2, 0), (x * 0.7, y - 1, z * 0.7), (x, y + 0.2, z)], [0.32, 0.16], 4, caps=OPEN))
        crown += [clump(chance, height * chance.uniform(0.42, 0.52)).at(x, y, z),
                  vine(chance, height * 0.16).at(x * 1.3, y, z * 1.3)]
    return join(wood).fade("#6B4A30", "#8F6540") + join(crown)


def clump(chance, width):
    rings = [ring(y * width, radius * width, sides=7)
             for y, radius in ((-0.07, 0.25), (0, 0.5), (0.16, 0.46), (0.3, 0.24))]
    rings = [points + [[chance.uniform(-0.045, 0.045) * width for _ in range(3)] for _ in points] for points in rings]
    return loft(rings).turn(y=chance.uniform(0, 50)).fade("#24733A", "#86C742").made_of("Canopy")


def mound(chance, width):
    """Greenery for far away."""
    return boulder(chance, width, width * 0.5, width, 12).fade("#1F6B35", "#7CC442")


def bush(chance, width):
    """Broad leaves over a dark heart."""
    blade = Shape.of([[(0, 0, -0.1), (-0.16, 0, 0.12), (0, -0.02, 0.4)],
                      [(0, 0, -0.1), (0, -0.02, 0.4), (0.16, 0, 0.12)]]).smooth()
    leaves = [blade.fade(mix(LEAF, MOSS, y * 2), mix(MOSS, LIME, y * 1.8 + chance.uniform(-0.2, 0.2)),
                         Z).turn(x=pitch + chance.uniform(-10, 10)).at(0, y, reach).turn(y=yaw)
              for count, y, reach, pitch in ((7, 0.24, 0.26, 22), (6, 0.42, 0.15, 4), (3, 0.5, 0.02, -28))
              for yaw in around(count, chance.uniform(0, 60))]
    heart = stack([(0, 0.4), (0.3, 0.3), (0.48, 0)], 5, caps=OPEN).smooth().paint("#2F7F3A")
    return (heart + join(leaves).made_of("Foliage")).scale(width)


def fern(chance, size, rib=LIME, rim="#23803C"):
    return join(leaf(size * chance.uniform(0.8, 1.15), size * 0.42, rib, rim, chance.uniform(50, 72), 75,
                     (0, 1, 0.8, 0)).turn(y=yaw) for yaw in around(5, chance.uniform(0, 70))).made_of("Foliage")


def tuft(chance, height, root, tip):
    """Blades that are lit as the ground under them is."""
    blades = join(Shape.of([[(-0.09, 0, 0.04), (0.09, 0, 0.04), (0, height * chance.uniform(0.6, 1.1), height * 0.45)]])
                  .turn(y=yaw) for yaw in around(3, chance.uniform(0, 90)))
    return blades.fade(root, tip).lit_from_above().made_of("Foliage")


def flower(chance, colour):
    height = chance.uniform(0.25, 0.45)
    petals = (stack([(height + 0.06, 0.15), (height, 0)], 5, caps=OPEN).fade("#FFE066", colour)
              .turn(x=chance.uniform(-20, 20)))
    return (petals.lit_from_above()
            + Shape.of([[(-0.03, 0, 0), (0.03, 0, 0), (0, height, 0)]]).paint(MOSS)).made_of("Foliage")


def vine(chance, length):
    """Hangs from the origin, facing +Z."""
    leaves = [[(x - 0.2, y, 0), (x + chance.uniform(-0.1, 0.1), y - 0.62, 0.1), (x + 0.2, y, 0)]
              for y in np.arange(0, -length, -0.42) for x in [chance.uniform(-0.1, 0.1)]]
    return Shape.of(leaves).fade(LIME, "#2F8A3A").made_of("Foliage")


def fungus_stalk(height, radius, sides=6, **look):
    path = rounded([(0, -0.2, 0.25 * radius), (0, height * 0.5, -0.12 * radius), (0, height + 0.1 * radius, 0)])
    return tube(path, np.array([0.34, 0.19, 0.16, 0.2]) * radius, sides, **look)


def fungus(chance, height, radius, colour, sides=10):
    """Its cap's middle is over the origin, `height` up at the rim."""
    stalk = fungus_stalk(height, radius, 6 if sides > 6 else 4, caps=OPEN).fade("#CDB98F", "#FFF3D6")
    levels = [(0.12, 0.15), (-0.02, 0.9), (0.06, 1), (0.3, 0.84), (0.48, 0.48), (0.54, 0)]
    cap = stack(levels, sides, bands=["#FFE2B0", "#FFF3D6", colour, colour, colour], caps=OPEN).smooth(50)
    cap = cap.tint("#FFB86B", ease(cap.points[..., Y], 0.2, 0.6) * 0.3)
    spots = []
    for yaw, reach in zip(around(6, chance.uniform(0, 50)), (0.7, 0.3, 0.68, 0.72, 0.34, 0.66)):
        x, z = polar(reach, yaw)
        point, normal, *_ = cap.tree().ray_cast((x, 2, z), (0, -1, 0))
        spot = stack([(-0.015, chance.uniform(0.1, 0.16)), (0.04, 0)], 6, caps=OPEN).smooth().paint("#FFF3D6")
        spots.append(spot.placed(normal.to_track_quat("Y", "Z").to_matrix().to_4x4()).at(*point))
    return stalk + join([cap] + spots[:sides - 3]).scale(radius).at(y=height)


def pine(chance, height, tiers=4, sides=8):
    """Laden with snow."""
    parts = [stack([(-0.2, 0.05 * height), (0.25 * height, 0.035 * height)], 5, caps=OPEN).smooth(80).paint("#54403F")]
    for share in np.linspace(0, 1, tiers):
        y, radius = height * (0.17 + 0.56 * share), height * (0.29 - 0.17 * share)
        points = np.arange(sides)[:, None] % 2
        hem = ring(y, radius, sides=sides) * np.where(points, (0.8, 1, 0.8), 1) + points * (0, 0.03 * height, 0)
        drift = ring(y + 0.1 * height, radius * 0.66, sides=sides) - points * (0, 0.025 * height, 0)
        rings = [ring(y + 0.05 * height, 0, sides=sides), hem, drift, ring(y + height * 0.3, 0, sides=sides)]
        parts.append(loft(rings, ["#12333D", mix("#1C5C5C", "#2F8577", share), "#EAF4FB"], OPEN).smooth(38)
                     .turn(y=chance.uniform(0, 90)).made_of("Canopy"))
    return join(parts)
