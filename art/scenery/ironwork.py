"""Steel and sheet metal: what the outpost and the rooftops are both built of."""
import numpy as np

from kit.colour import dim
from kit.shape import join
from kit.solids import ball, beam, block, box, loft, plate, stack, tube
from kit.space import Y, looking
from scenery.land import causeway

STEEL, DARK, GRATING, HAZARD = "#7C86A3", "#2B2F45", "#5A6485", "#FFC53D"
LAMP, BEACON = "#FFC46B", "#FF4F5E"
OPEN = (False, False)


def rod(start, end, radius=0.05):
    return tube([start, end], radius, 3, caps=OPEN)


def lattice(height, foot, top, bays, colour, radius=0.09):
    """A square tower of struts, `foot` wide on the ground and `top` wide at its head."""
    corners = [(np.interp(y, (0, height), (foot, top)) / 2, y) for y in np.linspace(0, height, bays + 1)]
    struts = [rod((foot / 2, 0, foot / 2), (top / 2, height, top / 2), radius * 1.4)]
    for bay, ((a, low), (b, high)) in enumerate(zip(corners, corners[1:])):
        way = 1 if bay % 2 else -1
        struts.append(rod((a * way, low, a), (-b * way, high, b), radius))
    return join(struts).ringed(4).paint(colour)


def railing(path, colour):
    top = path + (0, 1, 0)
    posts = np.linspace(path[0], path[-1], max(2, round(np.linalg.norm(path[-1] - path[0]) / 2) + 1))
    return join([rod(top[0], top[-1], 0.07)] + [rod(post, post + (0, 1, 0), 0.06) for post in posts]).paint(colour)


def gangway(start, end, width, rails=HAZARD):
    """A steel bridge; it has treads if it climbs."""
    start, end = np.array(start, float), np.array(end, float)
    rise, length = end[Y] - start[Y], np.linalg.norm((end - start)[::2])
    count = round(abs(rise) / 0.33) or round(length / 1.2)
    going = length / count
    profile = [(-going / 2, -0.3 if rise else -0.1), (going / 2, -0.1), (going / 2, 0.02), (0.1 - going / 2, 0.02),
               (-going / 2, -0.04)]
    section = np.array([(0, y, z) for z, y in profile])
    tread = loft([section + (width / 2, 0, 0), section - (width / 2, 0, 0)], caps=OPEN)
    tread = (tread.paint(GRATING).capped("#9AA3BF", 0.9)
             .tint(HAZARD, (np.abs(tread.facings[:, Y] - 0.85) < 0.08) * 0.7 * bool(rise)))
    treads = join(tread.at(0, rise * (i + 0.5) / count, going * (i + 0.5)) for i in range(count))
    edges = causeway(start, end, width)
    return join([
        treads.placed(looking(start, (end[0], start[Y], end[2]))),
        *(railing(edge, rails) for edge in edges),
        *(beam(*edge, 0.16, 0.5).paint(DARK).at(y=-0.1) for edge in edges),
    ])


def container(colour, length=5.6):
    """Lying along X."""
    xs = np.linspace(0.25 - length / 2, length / 2 - 0.25, 15)
    fold = np.array([(x, 0.15, 1.2 + 0.07 * (i % 2)) for i, x in enumerate(xs)])
    ribs = loft([np.vstack([fold, fold * (-1, 1, -1)]) + (0, y, 0) for y in (0, 2.1)], caps=OPEN).paint(colour)
    ribs = ribs.tint(dim(colour, 0.55), (ribs.facings[:, 0] > 0) * 1.0)
    frame = (box(length, 0.2, 2.6).at(y=2.3) + block(length, 0.16, 2.6)
             + block(0.26, 2.3, 2.58).at(x=length / 2 - 0.14).paired())
    bars = join(rod((length / 2 + 0.03, 0.2, z), (length / 2 + 0.03, 2.2, z), 0.05)
                for z in (-0.3, 0.3)).paint("#DDE3F2")
    return ribs + frame.paint(dim(colour, 0.72)) + bars


def lamp_post(height):
    lantern = (stack([(0, 0.16), (0.42, 0.25)], 4, caps=(True, False)).glow(LAMP)
               + stack([(0.42, 0.4), (0.65, 0)], 4).paint(DARK))
    post = stack([(0, 0.22), (0.4, 0.1), (height, 0.07)], 4, caps=OPEN).paint(DARK)
    return post + lantern.at(y=height)


def dish(radius):
    """Looks along +Y."""
    bowl = stack([(-0.32, 0), (-0.22, 0.55), (0, 1), (0.03, 0.93), (-0.16, 0.52), (-0.24, 0)], 10,
                 bands=[STEEL, STEEL, "#FF9F45", "#F2F5FF", "#DDE3F2"], caps=OPEN).smooth(40)
    feed = rod((0, -0.05, 0.8), (0, 0.6, 0), 0.025).ringed(3).paint(DARK) + ball(0.09, 4, 2).glow(BEACON).at(y=0.62)
    return (bowl + feed).scale(radius)


def barrier(colour, stripe):
    """Waist-high, lying along X."""
    body = plate([(-0.4, 0), (0.4, 0), (0.4, 0.2), (0.18, 0.5), (0.16, 1.1), (-0.16, 1.1), (-0.18, 0.5), (-0.4, 0.2)],
                 2.6, 0, colour).turn(y=90)
    return body.bottomless() + join(plate([(x, 0.6), (x + 0.3, 0.6), (x + 0.55, 1), (x + 0.25, 1)], 0.38, 0, stripe)
                                    for x in (-1.05, -0.3, 0.45))
