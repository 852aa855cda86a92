"""Things that can be shot to pieces. Each maker returns the intact look and the pieces."""
from random import Random

import numpy as np

from kit.shape import join
from kit.solids import ball, beam, box, cone, cylinder, hoop, plate, stack, tube
from kit.space import X, Y, Z

WOOD, PLANK, IRON, DARK = "#9A5F35", "#D19A55", "#4A5068", "#23222F"


def _shards(shape, sectors, heights=(), start=0.5):
    """A hollow thing cut round its middle and at `heights`, each shard with a dark inside."""
    centres = shape.centres
    sector = np.floor(np.arctan2(centres[:, X], centres[:, Z]) / (2 * np.pi) * sectors + start) % sectors
    cell = np.digitize(centres[:, Y], heights) * sectors + sector
    shards = [shape.only(cell == index) for index in np.unique(cell)]
    return shape.bottomless(), [shard + shard.inside_out().tint(DARK, 0.6).made_of("Matte") for shard in shards]


def _solid(pieces):
    whole = join(pieces)
    return whole.only(whole.facings[:, Y] > -0.95), pieces


def crate():
    planks = join(plate([(-0.55, y), (0.55, y), (0.55, y + 0.34), (-0.55, y + 0.34)], 0.04, 0, PLANK).tint(WOOD, share)
                  for y, share in ((-0.53, 0.3), (-0.17, 0), (0.19, 0.18)))
    side = (planks + beam((-0.48, -0.48, 0.03), (0.48, 0.48, 0.03), 0.06, 0.17).paint(WOOD)).at(z=0.55)
    sides = [side.turn(y=yaw).at(y=0.65) for yaw in (0, 90, 180, 270)] + [side.turn(x=-90).at(y=0.65)]
    post = box(0.18, 1.32, 0.18).paint(WOOD).at(0.56, 0.66, 0.56)
    rails = box(0.96, 0.16, 0.14).paint(WOOD).at(z=0.56).ringed(4)
    pieces = sides + [post.turn(y=yaw) for yaw in (0, 90, 180, 270)] + [rails.at(y=1.22), rails.at(y=0.08)]
    outer = join(part.only((part.facings * (part.centres - (0, 0.65, 0))).sum(1) > -0.3) for part in pieces)
    return (outer + box(1.08, 1.08, 1.08).paint(DARK).at(y=0.65)).bottomless(), pieces


def barrel():
    levels = [(0, 0.42), (0.2, 0.5), (0.3, 0.525), (0.65, 0.57), (1, 0.525), (1.1, 0.5), (1.3, 0.42), (1.3, 0.36),
              (1.24, 0.36), (1.24, 0)]
    shape = stack(levels, 10, bands=[WOOD, IRON, PLANK, PLANK, IRON, WOOD, PLANK, DARK, PLANK],
                  caps=(False, False)).smooth(30)
    return _shards(shape, 5, (0.25,), 0.25)


def urn():
    clay, glaze, cream = "#D9763F", "#1FA3A8", "#F5DDB0"
    levels = [(0, 0.3), (0.12, 0.3), (0.5, 0.58), (0.62, 0.61), (0.85, 0.59), (0.95, 0.52), (1.18, 0.26), (1.4, 0.38),
              (1.4, 0.3), (1.2, 0)]
    shape = stack(levels, 10, bands=[DARK, clay, cream, glaze, cream, clay, clay, cream, DARK],
                  caps=(False, False)).smooth(50)
    return _shards(shape, 5, (0.15, 0.85), 0.25)


def drum():
    red, band = "#D8452F", "#F5E3C0"
    levels = [(0, 0.49), (0.08, 0.49), (0.08, 0.46), (0.45, 0.46), (0.49, 0.49), (0.83, 0.49), (0.87, 0.46),
              (1.25, 0.46), (1.25, 0.49), (1.33, 0.49), (1.27, 0.42), (1.27, 0)]
    shape = stack(levels, 8, bands=[IRON, IRON, red, red, band, red, red, IRON, IRON, IRON, red],
                  caps=(False, False)).smooth(50)
    return _shards(shape + plate([(-0.12, 0.55), (0.12, 0.55), (0, 0.78)], 0.92, 0, DARK), 4, (0.1, 0.86))


def totem():
    stone, dark = "#C2B48E", "#6E6A55"
    face = join([
        box(1.1, 0.95, 1, 0.1).paint(stone).at(y=1.45),
        box(0.95, 0.14, 1.14).paint(dark).at(y=1.72),
        box(0.2, 0.13, 1.03).glow("#5CFFE0").at(0.25, 1.56).paired(),
        box(0.18, 0.32, 1.2).paint(stone).at(y=1.48),
        box(0.6, 0.12, 1.03).paint(DARK).at(y=1.17),
    ])
    wing = plate([(0.5, 1.25), (0.8, 1.4), (0.95, 2.05), (0.5, 1.8)], 0.22, 0, "#2FA39A", dark)
    crown = stack([(1.92, 0.55), (2.3, 0.85), (2.42, 0.75)], 4, bands=["#C9683B", stone]).capped("#6FB548")
    return _solid([crown, face, wing, wing.scale(-1, 1, 1), box(0.9, 0.65, 0.85, 0.08).paint(stone).at(y=0.66),
                   box(1.25, 0.36, 1.15, 0.08).paint(dark).at(y=0.18)])


def ice_stack():
    chance = Random(4)
    places = [(-0.8, 0), (0, 0), (0.8, 0), (-0.42, 1), (0.4, 1), (0, 2)]
    return _solid([box(0.78, 0.6, 0.72, 0.07).flat().fade("#3E9BD6", "#B5ECFF").capped("#F2FAFF", 0.85)
                   .turn(y=chance.uniform(-12, 12)).at(x, 0.3 + row * 0.6) for x, row in places])


def snowman():
    snow = "#F2F8FF"
    face = (ball(0.045, 4, 2).paint(DARK).at(0.12, 1.82, 0.29).paired()
            + cone(0.06, 0.32).paint("#FF7A2E").turn(x=90).at(0, 1.72, 0.28))
    arm = tube([(0.35, 1.25, 0), (0.65, 1.38, 0), (0.8, 1.65, 0.05)], [0.04, 0.02], 3).paint(WOOD)
    return _solid([stack([(0, 0.28), (0.34, 0.2)], 7).smooth().paint(IRON).turn(z=14).at(-0.04, 1.96),
                   ball(0.33, 8, 4).paint(snow).at(y=1.74) + face, arm, arm.scale(-1, 1, 1),
                   ball(0.47, 8, 4).paint(snow).at(y=1.14) + hoop(0.29, 0.08, 7, 3).paint("#FF9F45").at(y=1.5),
                   stack([(0, 0.55), (0.3, 0.66), (0.62, 0.56), (0.88, 0.25)]).smooth(80).paint(snow)])


def vending_machine():
    cans = join(box(0.13, 0.2, 0.04).paint(colour).at(x, y, 0.43) for y, colours in ((1.55, "012"), (1.2, "201"))
                for x, colour in zip((-0.36, -0.16, 0.04),
                                     (("#FF4FA3", "#FFC53D", "#46288F")[int(i)] for i in colours)))
    return _solid([box(1.24, 0.26, 0.94, 0.05).paint("#F5EBDD").at(y=1.97),
                   box(0.72, 0.8, 0.06).glow("#33E1ED").at(-0.16, 1.38, 0.4) + cans,
                   box(0.22, 0.6, 0.08).paint(DARK).at(0.4, 1.35, 0.4),
                   box(1.2, 0.95, 0.8, 0.04).paint("#D93A78").at(y=1.37),
                   box(1.2, 0.75, 0.8, 0.04).paint("#B82C66").at(y=0.52)
                   + box(0.75, 0.25, 0.06).paint(DARK).at(0, 0.5, 0.4), box(1.1, 0.15, 0.72).paint(IRON).at(y=0.075)])


def cooler():
    fan = (stack([(0, 0.36), (0.14, 0.36), (0.14, 0.3), (0.04, 0.3)], 8, bands=["#7C86A3", "#E3E7F2", DARK]).smooth(50)
           + box(0.54, 0.02, 0.1).paint("#B9C0D4").at(y=0.08).turn(y=30)
           + cylinder(0.07, 0.13, 4).paint("#B9C0D4")).at(y=1.15)
    case = box(0.9, 0.95, 1, 0.05).paint("#8FD1C7").at(y=0.68)
    slats = join(box(0.66, 0.07, 1.04).paint(IRON).at(y=y) for y in (0.48, 0.66, 0.84))
    return _solid([part.at(x) for part in (fan, case + slats) for x in (-0.45, 0.45)]
                  + [box(1.6, 0.2, 0.85).paint(IRON).at(y=0.1)])


# Each prop's maker, its health, and what it breaks into.
PROPS = {"crate": (crate, 40, "Wood"), "barrel": (barrel, 30, "Wood"), "urn": (urn, 20, "Stone"),
         "totem": (totem, 70, "Stone"), "drum": (drum, 40, "Debris"), "ice_stack": (ice_stack, 50, "Stone"),
         "snowman": (snowman, 20, "Debris"), "vending_machine": (vending_machine, 60, "Debris"),
         "cooler": (cooler, 50, "Debris")}
