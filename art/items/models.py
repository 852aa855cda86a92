"""What drops into a match, and what is left lying about."""
from itertools import product
from random import Random

import numpy as np

from kit.shape import join
from kit.solids import ball, box, crystal, hoop, hull, plate, stack, tube
from kit.space import X, Y, Z, around, mottle, polar

IRON, SHELL, ORANGE, BRASS, CHARGE, PORTAL = "#39405A", "#EDE6D6", "#F27A2B", "#F0B63F", "#4DE8FF", "#B56BFF"
OPEN = (False, False)


def supply_crate():
    star = plate([polar(0.1 if i % 2 else 0.22, yaw) for i, yaw in enumerate(around(10))], 0.04).glow(CHARGE)
    side = (box(0.58, 0.58, 0.05).paint(IRON) + star.at(z=0.02)).at(z=0.45)
    corners = join(box(0.26, 0.26, 0.26, 0.05).paint(SHELL).at(0.37, y, 0.37) for y in (-0.37, 0.37)).ringed(4)
    return join([box(0.92, 0.92, 0.92, 0.05).paint(ORANGE), side.ringed(4), side.turn(x=-90), corners]).at(y=0.5)


def parachute():
    canopy = stack([(2.9, 1.55), (3.45, 1.4), (3.9, 0.85), (4.05, 0)], 12, caps=OPEN).smooth()
    gore = np.floor(np.arctan2(canopy.centres[:, X], canopy.centres[:, Z]) * 6 / np.pi + 0.5) % 2
    cords = tube([(0, 1, 0.3), (0, 2.9, 1.5)], 0.014, 3, caps=OPEN).paint(SHELL).ringed(6)
    return canopy.paint(SHELL).tint(ORANGE, gore).two_sided() + cords


def _core(colour, *outlines):
    """A medallion with a shining emblem on both faces."""
    rim = stack([(-0.04, 0), (-0.04, 0.24), (-0.07, 0.26), (0, 0.31), (0.07, 0.26), (0.04, 0.24), (0.04, 0)], 8,
                bands=[IRON, BRASS, BRASS, BRASS, BRASS, IRON], caps=OPEN).turn(x=90)
    return rim + join(plate(np.array(outline) * 0.019, 0.14) for outline in outlines).glow(colour)


def pickups():

    def fourfold(outline):
        return [(x * cos - y * sin, x * sin + y * cos) for cos, sin in ((1, 0), (0, 1), (-1, 0), (0, -1))
                for x, y in outline]

    def chevron(y):
        return [(-8, y - 3), (0, y + 2), (8, y - 3), (8, y + 2), (0, y + 7), (-8, y + 2)]

    ore = crystal(0.13, 0.58).glow(PORTAL) + crystal(0.09, 0.36).fade("#5C34B5", "#D9B8FF").turn(x=38).ringed(3)
    return {
        "material": (ore + ball(0.17, 5, 3).flat().scale(1, 0.6, 1).paint(IRON)).at(y=-0.25),
        "health": _core("#5CF27A", fourfold([(9, -3), (9, 3), (3, 3)])),
        "shield": _core(CHARGE, [(0, -10), (7, -3), (8, 7), (0, 10), (-8, 7), (-7, -3)]),
        "attack": _core("#FF7A2E", chevron(1), chevron(-6)),
        "critical": _core("#FF4FA3", fourfold([(11, 0), (3, 3)])),
        "agility": _core("#FFE14D", [(-3, -11), (8, 2), (1, 2), (3, 11), (-8, -2), (-1, -2)]),
    }


def teleport_orb():
    """The orb and its rings about their own middle, and the pad."""
    rings = hoop(0.72, 0.04, 12, 3).paint(BRASS).turn(x=24) + hoop(0.62, 0.025, 12, 3).glow(CHARGE).turn(x=-38)
    pad = (stack([(0.03, 0.85), (0.03, 0.75)], 12, caps=OPEN)
           + stack([(0.03, 0.12), (0.03, 0)], 3, caps=OPEN).at(z=0.5).ringed(4))
    orb = ball(0.5, 8, 5).flat().glow(PORTAL)
    shaft = stack([(0.03, 0.75), (1.1, 0.55)], 12, caps=OPEN)
    return (orb.tint("#FFFFFF", np.clip(mottle(orb.centres, 0.25), 0, 1) * 0.7), rings,
            pad.glow(PORTAL) + shaft.veil(PORTAL, 0.45 * (shaft.points[..., Y] < 0.5)))


def debris():
    chance = Random(3)

    def chunk(middle):
        corners = [np.add(middle, [way * chance.uniform(0.13, 0.25) for way in ways]).tolist()
                   for ways in product((-1, 1), repeat=3)]
        return hull(corners).paint(chance.choice(("#A39A8C", "#8C8478", "#B8AD99")))

    return [chunk(middle) for middle in product((-0.25, 0.25), repeat=3)]
