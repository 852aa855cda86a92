"""The shop's two crates, and how they open."""
from dataclasses import dataclass
from math import exp, pi, sin
from random import Random

import numpy as np

from kit.bake import occluded
from kit.colour import ease
from kit.scene import Clip, Node
from kit.shape import Shape, join
from kit.solids import ball, box, crystal, cylinder, hoop, loft, plate, stack, tube
from kit.space import around, frame, polar, rounded

GOLD, PALE_GOLD, VIOLET, PLUM = "#FFB92E", "#FFE08A", "#7A45E0", "#3D2185"
NIGHT, TEAL, SILVER, SPIRIT, ROSE = "#1B2447", "#1C7F94", "#CFE0F5", "#5CFFE0", "#FF6BE1"
SECONDS = 2


@dataclass
class Crate:
    body: Shape
    lid: Shape  # about its hinge
    hinge: tuple
    treasure: Shape  # hidden inside until it rises
    opened: tuple  # how far the lid has moved, and its angles

    def nodes(self):
        inner = [Node("Lid", occluded(self.lid, 0.2), frame(self.hinge)), Node("Treasure", self.treasure)]
        return [Node("Crate", occluded(self.body, 0.2), children=inner)]

    def clips(self):
        times = np.linspace(0, SECONDS, 81)
        return [Clip("Idle", SECONDS, [self._idle(time) for time in times], {"loop": True}),
                Clip("Open", SECONDS, [self.opening(time) for time in times], {"loop": False})]

    def posed(self, pose):
        return (occluded(self.body, 0.2) + occluded(self.lid, 0.2).placed(pose["Lid"])
                + self.treasure.placed(pose["Treasure"])).placed(pose["Crate"])

    def opening(self, time):
        """It rattles ever harder, leaps, and bursts open."""
        rattle = ease(time, 0, 0.8) * (1 - ease(time, 0.85, 1)) * sin(time * 42)
        leap = 0.28 * sin(pi * np.clip((time - 0.9) / 0.45, 0, 1))
        since = max(time - 1, 0)
        swing = 1 - exp(-7 * since) * np.cos(11 * since)
        shift, angles = (np.multiply(part, swing) for part in self.opened)
        return {"Crate": frame((0, leap + 0.04 * abs(rattle), 0), (0, 3 * rattle, 6 * rattle)),
                "Lid": frame(self.hinge + shift, angles + (-5 * abs(rattle), 0, 0)),
                "Treasure": frame((0, 0.66 * ease(since, 0.05, 0.6), 0), (0, 180 * ease(since, 0.1, 1), 0))}

    def _idle(self, time):
        wave = sin(2 * pi * time / SECONDS)
        return {"Crate": frame((0, 0.02 * (1 + wave), 0), (0, 4 * wave, 0)), "Lid": frame(self.hinge),
                "Treasure": frame()}


def _jewel(size, colour):
    return stack([(-1.1, 0), (0.15, 1), (0.6, 0.6)], 6).scale(size).glow(colour)


def _sparks(colour):
    chance = Random(1)
    return join(ball(chance.uniform(0.03, 0.05), 4, 2).flat().scale(1, 1.6, 1).glow(colour)
                .at(0, chance.uniform(0.3, 0.55), 0.32).turn(y=yaw) for yaw in around(7))


def _beams(colour, y):
    """A sheaf of light; while the treasure lies low, the closed lid hides it."""
    beam = Shape.of([[(0, y, 0.06), (0.07, y + 0.36, 0.3), (-0.07, y + 0.36, 0.3)]])
    return beam.veil(colour, 0.9 * (beam.points[..., 1] < y + 0.1)).ringed(9)


def premium():

    def vault(x, half, grow=0.0):
        """A stretch of the rounded lid, about its middle."""
        angles = np.linspace(0, np.pi, 9)
        bow = np.stack([0 * angles, np.sin(angles) * (0.4 + grow), np.cos(angles) * (0.45 + grow)], 1)
        return loft([bow + (x + half, 0, 0), bow + (x - half, 0, 0)]).smooth(40)

    def rim(y):
        return (box(1.4, 0.13, 0.13, 0.03).at(z=0.44)
                + box(0.13, 0.13, 0.9, 0.03).at(x=0.635)).ringed(2).at(y=y).paint(GOLD)

    chance = Random(2)
    planks = join(box(1.28, 0.19, 0.88, 0.025).paint(VIOLET).tint(PLUM, share).at(y=y)
                  for y, share in ((0.16, 0.5), (0.34, 0.25), (0.52, 0)))
    posts = join(box(0.17, 0.66, 0.17, 0.035).paint(GOLD).at(0.6, 0.33, z)
                 + ball(0.035, 6, 3).paint(PALE_GOLD).at(0.6, 0.35, z * 1.21) for z in (-0.4, 0.4))
    coins = join(cylinder(0.085, 0.025).paint(chance.choice((GOLD, PALE_GOLD)))
                 .turn(chance.uniform(-30, 30), 0, chance.uniform(-30, 30))
                 .at(chance.uniform(-0.48, 0.48), chance.uniform(0.66, 0.74), chance.uniform(-0.28, 0.28))
                 for _ in range(26))
    body = join([
        planks,
        posts.paired(),
        rim(0.065),
        rim(0.62),
        coins,
        box(1.15, 0.04, 0.76).glow("#FFD24D").at(y=0.63),
        hoop(0.13, 0.028, 10).paint(GOLD).turn(z=80).at(0.68, 0.34).paired(),
    ])
    clasp = plate([(0, -0.3), (0.17, -0.14), (0.19, 0.14), (0, 0.2), (-0.19, 0.14), (-0.17, -0.14)], 0.1, 0.04, GOLD,
                  PALE_GOLD)
    lid = join([
        vault(0, 0.65).fade(PLUM, VIOLET),
        (vault(0.6, 0.095, 0.05) + vault(0.24, 0.045, 0.025)).at(y=-0.012).paint(GOLD).paired(),
        rim(0.05),
        (clasp + _jewel(0.1, "#FF4FA3").turn(x=90).scale(1, 1.25, 0.6).at(0, -0.03, 0.06)).at(0, 0.03, 0.52),
    ])
    return Crate(body, lid.at(z=0.48), (0, 0.69, -0.48), _jewel(0.2, "#FFD24D").at(y=0.47) + _sparks("#FFD24D")
                 + _beams("#FFF3B8", 0.3), ((0, 0, 0), (-105, 0, 0)))


def mystic():
    levels = [(0.1, 0.42), (0.2, 0.58), (0.26, 0.56), (0.68, 0.7), (0.7, 0.76), (0.8, 0.76), (0.8, 0.6), (0.74, 0.6)]
    rune = (plate([(0, -0.17), (0.11, 0), (0, 0.17), (-0.11, 0)], 0.05, 0.02, SILVER)
            + _jewel(0.06, SPIRIT).turn(x=90).scale(1, 1.6, 0.6).at(z=0.03))
    claw = tube(rounded([(0, 0, 0.74), (0, 0.16, 0.56), (0, 0.5, 0.68), (0, 0.8, 0.84), (0, 1.04, 0.78)]),
                [0.09, 0.06, 0.055, 0.075, 0], 4).flat()
    body = join([
        stack(levels, 6, bands=[NIGHT, SILVER, "#2FA3B8", SILVER, SILVER, SILVER, NIGHT], caps=(True, False)),
        rune.turn(x=16).at(0, 0.47, 0.555).ringed(6),
        claw.paint(SILVER).ringed(6, 30),
        stack([(0.76, 0.62), (0.86, 0.66), (0.86, 0)], 6, caps=(False, False)).glow(SPIRIT),
    ])
    shards = (crystal(0.13, 0.58, 6).glow(ROSE)
              + crystal(0.08, 0.36).fade(VIOLET, "#FFC2F5").turn(x=36).at(z=0.08).ringed(5))
    lid = (stack([(0, 0.7), (0.08, 0.72), (0.1, 0.64), (0.32, 0.3), (0.38, 0.3)], 6,
                 bands=[SILVER, SILVER, TEAL, SILVER]) + shards.at(y=0.34)
           + plate([polar(0.09, yaw) for yaw in around(3)], 0.03).glow(SPIRIT).turn(x=-53).at(0, 0.2, 0.425).ringed(6))
    return Crate(body, lid, (0, 0.85, 0), _jewel(0.2, ROSE).at(y=0.64) + _sparks(SPIRIT).at(y=0.16)
                 + _beams("#D5FFF5", 0.45), ((0, 0.5, -0.75), (-50, 0, 0)))


CRATES = {"premium_crate": premium, "mystic_crate": mystic}
