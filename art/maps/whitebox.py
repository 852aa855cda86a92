"""A plain grid of 2 m squares, with a few blocks and a ramp for trying things out."""
from itertools import product

import numpy as np

from kit.scene import Lighting
from kit.shape import join
from kit.solids import block, plate
from maps.world import World
from scenery.city import panel

LIGHTING = Lighting(towards_sun=(0.5, 0.8, -0.3), sun=(0.7, 0.66, 0.58), sky_light=(0.42, 0.46, 0.55),
                    ground_light=(0.34, 0.34, 0.36), zenith="#6FA3E0", horizon="#E3EAF5", fog=(50, 300))
HALF = 30


def build():
    world = World(LIGHTING, 1)
    middles = np.arange(1 - HALF, HALF, 2)
    grid = join(panel(2, 2).turn(x=-90).at(x, 0, z).paint("#D5D9E3" if (x + z) % 4 else "#BCC2D1")
                for x, z in product(middles, middles))
    slab = block(2 * HALF, 2, 2 * HALF).at(y=-2)
    sides = slab.only(slab.facings[:, 1] < 0.5)
    world.soil.append(grid)
    world.add(grid + sides.paint("#8A90A6"), slab.only(slab.facings[:, 1] > 0.5), sides)
    for _ in world.both_sides():
        for place, size in (((-8, -12), (4, 1, 2)), ((8, -10), (2, 2, 2)), ((20, -4), (8, 3, 8)),
                            ((-20, -18), (4, 6, 4))):
            world.put_boxed(block(*size, 0.08).paint("#F2A65C"), place)
        ramp = plate([(0, 0), (8, 0), (8, 3)], 4, 0, "#8FA6E8").turn(y=-90).at(20, 0, -16).bottomless()
        world.add(ramp, ramp)
    world.furnish(spawns=[(-6, -22), (-2, -22), (2, -22), (6, -22)], crates=[(0, -6), (14, -14)],
                  orbs=[(0, -16), (20, 3, -4)],
                  props=[("crate", (-4, -6), 0), ("barrel", (4, -14), 0), ("totem", (12, -2), 0)])
    world.frame_shots(((34, 20, -40), (0, 0, 0)),
                      [((40, 20, -40), (0, 0, 0)), ((0, 12, -36), (0, 0, 0)), ((-20, 10, -4), (0, 0, 0))])
    world.kill_below(-8)
    return world
