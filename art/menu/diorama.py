"""Behind the menu: a terrace above the lagoon, with the stepped ruin across the water."""
from dataclasses import replace

import numpy as np

from kit.colour import ease
from kit.scene import camera
from kit.solids import cylinder
from kit.space import Z, frame, mottle
from maps import jungle
from maps.jungle import SEA
from maps.world import World
from props.models import urn
from scenery import land, plants, ruins

LIGHTING = replace(jungle.LIGHTING, towards_sun=(-0.75, 0.55, 0.45), sun=(0.98, 0.76, 0.48),
                   sky_light=(0.4, 0.49, 0.66), ground_light=(0.38, 0.34, 0.26), fog=(25, 450))
TERRACE = replace(jungle.SOIL, trail=lambda points: np.linalg.norm(points[..., ::2] * (0.72, 1) - (0, 0.6), axis=-1)
                  - 3.6 + 0.4 * mottle(points, 2))
WILDS = replace(jungle.SOIL, trail=None)


def build():
    world = World(LIGHTING, 21)
    shores = [world.plateau([(-11, -4), (-5, -5.2), (0, -3.8), (6, -5), (11, -3.5), (11, 10), (-11, 10)], 0, SEA - 0.3,
                            TERRACE)]
    _dress_terrace(world)
    shores += _far_shore(world)
    world.backdrop.append(land.sea(SEA, shores, jungle.LAGOON, jungle.FOAM))
    jungle.dress_cliffs(world, shores[1:], 14, 26)
    jungle.far_islands(world)
    for x, y, length in ((-42, 40, 56), (22, 52, 44), (92, 33, 62), (-125, 50, 50)):
        world.backdrop.append(jungle.cloud(world.chance, length).at(x, y, -230))
    world.backdrop = [shape.only(shape.points[..., Z].min(1) < 0) for shape in world.backdrop]
    world.marks.append(camera("Camera_Menu", (0, 2.3, 8.4), (0, 1.6, 0), 36))
    return world


def _dress_terrace(world):
    chance = world.chance
    world.add(ruins.dais(chance, 3.2, 0.2), cylinder(3.2, 0.2, 12))
    for place, yaw in (((0.65, 1.0), -10), ((-0.85, 0.45), 16), ((2.05, -0.45), -22), ((-2.2, -0.7), 26)):
        world.mark("Stand", place, yaw)
    for x in (-3.9, 3.9):
        world.put_post(ruins.brazier(), (x, -1.9), 0.5, 1)
    world.put_post(ruins.mossy(ruins.pillar(chance, 4.2), 0.2), (-5.7, -3), 0.6, 4)
    world.put_post(ruins.mossy(ruins.pillar(chance, 2.1, whole=False), 0.2), (5.3, -3.3), 0.6, 2)
    world.put(urn()[0].scale(0.8), (-4.6, 0))
    world.put(plants.palm(chance, 5.6), (-7.4, -3.4), 80)
    world.put(plants.palm(chance, 5.4), (7.6, -3.2), -70)
    for place, height, radius, colour in (((6.3, -1.2), 2.1, 1.35, "#E8433F"), ((4.9, 0.3), 0.7, 0.5, "#F2852E"),
                                          ((-6.4, -0.6), 1.1, 0.8, "#C94FC4")):
        world.put(plants.fungus(chance, height, radius, colour), place)
    for place, size in (((-3.6, 3.1), 1.2), ((3.7, 2.9), 1.3), ((-5.2, 1.6), 1.5), ((5.7, 1.4), 1.3), ((-3, -3.4), 1.3),
                        ((2.8, -3.5), 1.2)):
        world.put(plants.fern(chance, size) + plants.fern(chance, size * 0.6), place)
    for place, size in (((-7.6, -1.8), 2), ((8.2, -1.6), 2.2), ((-4.4, -3.8), 1.4)):
        world.put(plants.bush(chance, size), place)

    def in_view(points):
        return ease(TERRACE.trail(points), -0.5, 0.3) * (points[..., Z] < 4) + 1e-6

    world.scatter(170, lambda: plants.tuft(chance, chance.uniform(0.2, 0.42), "#4E9F3D", "#C2E35F"), in_view, 0.1)
    world.scatter(44, lambda: plants.flower(chance, chance.choice(("#FF6B8A", "#FFF3D6", "#FFB02E"))).scale(0.65),
                  in_view, 0.1)


def _far_shore(world):
    chance = world.chance
    shores = [world.plateau([(-9, -42), (4, -37), (18, -40), (24, -50), (18, -63), (-6, -62)], -1.5, SEA - 0.3, WILDS),
              world.plateau([(-32, -36), (-19, -38), (-13, -46), (-17, -56), (-32, -52)], 7, SEA - 0.3, WILDS),
              world.plateau([(22, -30), (31, -28), (36, -36), (30, -43), (23, -39)], 1.5, SEA - 0.3, WILDS)]
    with world.moved(frame((9, -1.5, -52), (0, -24, 0))):
        jungle.raise_ruin(world)
    world.add(jungle.waterfall(7, SEA, 3).turn(y=30).at(-18.4, 0, -40.4))
    for place, height in (((-4, -44), 7), ((-2, -52), 8.5), ((19, -45), 7.5), ((25, -34), 6.5), ((-16.5, -48), 5.5),
                          ((29, -37), 8)):
        world.put(plants.palm(chance, height), place, chance.uniform(0, 360))
    world.put(plants.broadleaf(chance, 9), (-24, -45))
    for place in ((-6, -44), (1, -41), (15, -42), (24, -36), (-22, -40), (-15.5, -45), (20, -48)):
        world.put(plants.fern(chance, 2.8) + plants.mound(chance, chance.uniform(1.8, 2.4)), place)
    return shores
