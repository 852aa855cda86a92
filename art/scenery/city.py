"""Buildings, and what stands on their roofs."""
import numpy as np

from kit.colour import dim, ease, mix
from kit.shape import Shape, join
from kit.solids import ball, beam, block, box, cone, cylinder, polygon, ring, stack, strip, tube
from kit.space import X, Y, rounded
from scenery import ironwork, lettering, plants
from scenery.ironwork import BEACON, DARK, HAZARD, LAMP, OPEN, STEEL, rod

CONCRETE, BRICK, TRIM, PINK, CYAN, GLASS = "#8A8FA3", "#A4533F", "#D9CFC7", "#FF4FA3", "#33E1ED", "#2B2F5C"
STREET_GLOW = "#E8735C"
STOREY = 3.2


def panel(width, height):
    """Centred, facing +Z."""
    corners = np.array([(-1, -1, 0), (1, -1, 0), (1, 1, 0), (-1, 1, 0)]) * (width / 2, height / 2, 0)
    return Shape.of([corners[[0, 1, 2]], corners[[0, 2, 3]]])


def four_faces(width, depth, face):
    """`face(length)`, which looks along +Z, on each side of a rectangle."""
    return join(face(length).at(z=reach / 2).turn(y=yaw) for yaw, length,
                reach in ((0, width, depth), (90, depth, width), (180, width, depth), (270, depth, width)))


def band(width, depth, levels, bands):
    """Round a rectangle, through levels of (y, how far out)."""
    return stack([(y, (width / 2 + out) * 2 ** 0.5, (depth / 2 + out) * 2 ** 0.5) for y, out in levels], 4, bands=bands,
                 caps=OPEN)


def facade(chance, width, depth, colour, height, storeys):
    """Walls hanging `height` down from a roof at the origin, with windows in their top storeys."""

    def windows(length):
        count = round(length / 3.3)
        return join(_window(chance, storey < 1).at((i + 0.5 - count / 2) * length / count, -2.3 - storey * STOREY, 0.06)
                    for storey in range(storeys) for i in range(count) if storey < 3 or chance.random() < 0.4)

    levels = [(-height, 0), (-14, 0), (-4.1, 0), (-4, 0.12), (-3.75, 0.12), (-3.75, 0), (-0.75, 0), (-0.45, 0.3),
              (-0.02, 0.3), (-0.02, 0)]
    walls = band(width, depth, levels, [colour, colour, TRIM, TRIM, TRIM, colour, dim(TRIM, 0.6), TRIM, TRIM])
    return walls.tint(STREET_GLOW, ease(walls.points[..., Y], -12, -height) * 0.7) + four_faces(width, depth, windows)


def _window(chance, framed):
    pane = panel(1.3, 1.6)
    pane = pane.glow(LAMP) if chance.random() < 0.5 else pane.fade(GLASS, "#6B5C9E")
    return pane.at(z=0.04) + panel(1.65, 1.95).paint(TRIM) + panel(0.1, 1.6).paint(DARK).at(z=0.08) if framed else pane


def roofing(chance, width, depth, colour):
    """Slabs of slightly different shades, with dark seams where they meet."""
    xs, zs = (np.linspace(-size / 2, size / 2, round(size / 2.2) + 1) for size in (width, depth))
    slabs = [strip([(a, 0, d), (b, 0, d)], [(a, 0, c), (b, 0, c)]).paint(dim(colour, chance.uniform(0.86, 1.1)))
             for a, b in zip(xs, xs[1:]) for c, d in zip(zs, zs[1:])]
    seams = [panel(0.07, depth).at(x=x) for x in xs[1:-1]] + [panel(width, 0.07).at(y=z) for z in zs[1:-1]]
    return join(slabs) + join(seams).turn(x=-90).at(y=0.015).paint(dim(colour, 0.62))


def tower(chance, width, height, rows):
    """A far building hanging from its roof at the origin, to be seen from +Z."""
    colour = chance.choice(("#4A4580", "#5C4A85", "#3F4A7D", "#7A4A66"))
    steps = [(-height, 0), (0, 0), (0, -0.16 * width), (0.3 * width, -0.16 * width), (0.3 * width, -0.5 * width)]
    body = band(width, width, steps, [colour, dim(colour, 1.5), colour, dim(colour, 1.5)])
    body = body.tint(STREET_GLOW, ease(body.points[..., Y], 0, -height) * 0.6)
    light = chance.choice((LAMP, LAMP, LAMP, CYAN))
    lit = [panel(width * chance.choice((0.12, 0.12, 0.3)), 1.5).at(x * width, -3 - row * 4, width / 2 + 0.3).turn(y=yaw)
           .glow(light) for yaw in (0, -90) for row in range(rows) for x in (-0.3, 0, 0.3) if chance.random() < 0.42]
    aerial = cone(0.4, width * 0.7, 3).paint(DARK).at(y=0.3 * width) + ball(0.6, 3, 2).glow(BEACON).at(y=width)
    return join([body, *lit] + [aerial] * (chance.random() < 0.35)).turn(y=chance.uniform(15, 55))


def water_tower():
    """Returns its look and its solid."""
    wood = "#A8714A"
    levels = [(2.9, 0), (2.9, 1.8), (3.6, 1.8), (3.75, 1.8), (5, 1.78), (5.15, 1.78), (5.9, 1.75), (5.85, 2.05),
              (7.1, 0.15), (7.6, 0)]
    tank = stack(levels, 10, bands=[DARK, wood, DARK, wood, DARK, wood, DARK, "#3F8F8A", DARK],
                 caps=OPEN).mottled(0.18, 0.7)
    solid = cylinder(1.8, 3.4, 6).at(y=2.9) + block(0.25, 2.9, 0.25).at(1.25, 0, 1.25).ringed(4)
    return tank + ironwork.lattice(2.9, 2.7, 2.3, 2, DARK), solid


def crane(height, reach):
    """Its jib points along +Z, and a girder hangs from it."""
    jib = ironwork.lattice(reach + 5, 1.1, 0.6, 10, HAZARD).turn(x=90).at(0, height + 0.6, -5)
    peak = (0, height + 4, 0)
    ties = (join(rod(peak, (0, height + 1, z), 0.06) for z in (-4.5, reach * 0.7))
            + rod((0, height, reach * 0.8), (0, height - 4.5, reach * 0.8)))
    slings = join(rod((0, height - 4.5, reach * 0.8), (x, height - 5.8, reach * 0.8), 0.04) for x in (-1.6, 1.6))
    return join([
        block(2.8, 0.6, 2.8, 0.1).paint(CONCRETE),
        ironwork.lattice(height, 1.6, 1.6, 8, HAZARD),
        jib,
        (ties + slings).paint(DARK),
        cone(0.6, 4, 4).paint(HAZARD).at(y=height),
        ball(0.3, 4, 2).glow(BEACON).at(*peak),
        box(1.6, 1.8, 2).paint(CONCRETE).at(0, height, -4.2),
        box(1.5, 1.6, 1.8).paint(TRIM).at(1.3, height - 0.8, 0.5),
        box(1.56, 0.7, 1.3).glow(LAMP).at(1.3, height - 0.6, 0.8),
        box(5, 0.45, 0.4).paint("#C9452F").at(0, height - 6, reach * 0.8),
    ])


def sign(text, height, letters, border, lift, upright=False):
    """Neon on both faces of a dark board, on legs `lift` high."""
    word = lettering.word(text, height, upright)
    width, tall = (word.bounds[1] * 2 + height * 0.8)[:2]
    rim = join(panel(*size).at(*place) for way in (1, -1)
               for size, place in (((width - 0.3, 0.1), (0, way * (tall / 2 - 0.2))),
                                   ((0.1, tall - 0.3), (way * (width / 2 - 0.2), 0))))
    board = box(width, tall, 0.3).paint("#241B45") + (word.glow(letters) + rim.glow(border)).at(z=0.2).ringed(2)
    legs = (block(0.22, lift + 0.1, 0.22).at(x=width * 0.36)
            + rod((width * 0.36, lift + tall * 0.1, 0), (width * 0.36, 0, -0.9), 0.08))
    return board.at(y=lift + tall / 2) + legs.paint(DARK).paired()


def _odd_bricks(width, height, colour):
    """A few lighter and darker ones, which are enough to make a wall read as brick."""
    places = ((-0.26, 0.34), (-0.14, 0.47), (0.24, 0.66), (0.2, 0.3), (-0.22, 0.82))
    return join(panel(0.38, 0.16).paint(dim(colour, 1.6 if i % 2 else 0.6)).at(x * width, y * height, 0.02)
                for i, (x, y) in enumerate(places))


def stair_head(colour):
    """The hut over a stairwell, its door towards +Z."""
    door = (block(1.5, 2.25, 0.12).paint(TRIM) + block(1.15, 2.05, 0.2).paint("#2F7F85")
            + box(0.6, 0.16, 0.4).glow(LAMP).at(y=2.45))
    bricks = four_faces(3.4, 3.4, lambda length: _odd_bricks(length, 2.75, colour))
    return join([
        band(3.4, 3.4, [(0, 0.06), (0.35, 0.06), (0.35, 0), (2.75, 0)], [CONCRETE, CONCRETE, colour]),
        bricks,
        box(3.7, 0.26, 3.7, 0.06).paint(TRIM).at(y=2.85),
        door.at(z=1.7),
    ])


def duct(length):
    """Lying along X, and turning down into the roof at both ends."""
    half = length / 2
    path = [(-half, 0, 0), (-half, 0.5, 0), (0.4 - half, 0.85, 0), (half - 0.4, 0.85, 0), (half, 0.5, 0), (half, 0, 0)]
    collars = join(box(0.12, 0.86, 0.86).at(x, 0.85) for x in np.linspace(0.7 - half, half - 0.7, 3))
    return tube(path, 0.52, 4, caps=OPEN).flat().paint("#B9C0D4") + collars.paint(STEEL)


def skylight(width, depth):
    glazing = band(width, depth, [(0.5, -0.15), (1.2, -depth / 2)], [GLASS]).glow(LAMP)
    bars = join(beam((x, 0.52, depth / 2 - 0.12), (x, 1.24, 0), 0.1)
                for x in np.linspace(depth / 2 - width / 2, width / 2 - depth / 2, 3))
    return (band(width, depth, [(0, 0), (0.5, 0), (0.5, -0.15)], [CONCRETE, TRIM]) + glazing
            + (bars.ringed(2) + box(width - depth, 0.12, 0.12).at(y=1.22)).paint(DARK))


def chimney():
    pots = stack([(1.9, 0.2), (2.5, 0.16), (2.5, 0)], 5, bands=["#D9763F", DARK], caps=OPEN).at(x=0.35).paired()
    levels = [(0, 0.07), (0.3, 0.07), (0.3, 0), (1.45, 0), (1.55, 0.07), (1.7, 0.07)]
    shaft = band(1.5, 0.9, levels, [CONCRETE, TRIM, BRICK, dim(BRICK, 0.6), dim(BRICK, 1.3)])
    return (shaft + four_faces(1.5, 0.9, lambda length: _odd_bricks(length, 1.45, BRICK))
            + box(1.7, 0.2, 1.1).paint(TRIM).at(y=1.8) + pots)


def vent():
    return stack([(0, 0.2), (0.45, 0.16), (0.45, 0.32), (0.68, 0)], 5, bands=[STEEL, DARK, "#B9C0D4"],
                 caps=OPEN).smooth(75)


def puddle(chance):
    """It holds the colours of the sky."""
    rim = ring(0.035, 1, 0.62, sides=9) * [[size, 1, size] for size in (chance.uniform(0.65, 1.15) for _ in range(9))]
    return polygon(rounded(rim, closed=True)).fade("#5C6699", "#C9B5D1", X).scale(chance.uniform(0.6, 1))


def hatch():
    slats = join(panel(0.8, 0.1).turn(x=-90).at(0, 0.09, z) for z in (-0.2, 0, 0.2))
    return block(1.1, 0.07, 0.8).paint("#B9C0D4") + slats.paint(DARK)


def pipe_stack():
    """Pipes waiting to be lifted, lying along X."""
    pipe = stack([(-1.7, 0.22), (-1.7, 0.3), (1.7, 0.3), (1.7, 0.22)], 6,
                 bands=[TRIM, "#2F9BB5", TRIM]).smooth(70).turn(z=90)
    pipe = pipe.tint(DARK, (np.abs(pipe.facings[:, X]) > 0.9)
                     * (np.linalg.norm(pipe.points[..., 1:], axis=-1).max(1) < 0.25) * 1.0)
    return (join(pipe.at(0, y, z) for y, z in ((0.42, -0.6), (0.42, 0), (0.42, 0.6), (0.94, -0.3), (0.94, 0.3)))
            + block(0.25, 0.16, 2).paint("#C48D4E").at(x=1).paired())


def parasol(colour):
    """Over a small table."""
    shade = stack([(2.25, 1.5), (2.4, 1.5), (3, 0)], 8, caps=OPEN)
    stripe = np.round(np.arctan2(shade.centres[:, X], shade.centres[:, 2]) * 4 / np.pi) % 2
    table = stack([(0, 0.35), (0.1, 0.06), (0.8, 0.06), (0.8, 0.65), (0.88, 0.65), (0.88, 0.05), (2.9, 0.04)], 6,
                  bands=[DARK, DARK, DARK, TRIM, TRIM, DARK], caps=OPEN)
    return shade.paint("#FFF3E0").tint(colour, stripe).made_of("Foliage") + table


def planter(chance):
    shrubs = join(plants.bush(chance, 1.15).at(x, 0.62) for x in (-0.7, 0.7))
    return block(2.8, 0.7, 1, 0.06).paint("#8A5A3C") + shrubs


def festoon(start, end):
    """A string of bulbs between the tops of two poles that stand on the given points."""
    shares = np.linspace(0, 1, 9)[:, None]
    wire = start + np.subtract(end, start) * shares + (3.6 - 2.8 * shares * (1 - shares)) * (0, 1, 0)
    poles = join(rod(foot, np.add(foot, (0, 3.7, 0)), 0.08) for foot in (start, end))
    bulbs = join(ball(0.13, 3, 2).glow((LAMP, PINK, CYAN)[i % 3]).at(*point).at(y=-0.14)
                 for i, point in enumerate(wire[1:-1]))
    return (tube(wire, 0.025, 3, caps=OPEN) + poles).paint(DARK) + bulbs


def landing_pad(radius):
    paint = stack([(0.03, radius), (0.03, radius - 0.3), (0.03, radius - 0.9), (0.03, radius - 1.05), (0.03, 0)], 20,
                  bands=[HAZARD, "#3F4466", TRIM, "#3F4466"], caps=OPEN)
    return (paint + lettering.word("V", radius * 0.8).turn(x=-90).paint(TRIM).at(y=0.06)
            + cone(0.16, 0.16, 4).glow(CYAN).at(z=radius + 0.3).ringed(10))


def streets(y):
    """The haze of lamps far below."""
    floor = stack([(y, 450), (y, 90), (y, 0)], 12, caps=OPEN)
    return floor.paint(mix("#5C3566", STREET_GLOW, np.linalg.norm(floor.points[..., ::2], axis=-1) / 200))
