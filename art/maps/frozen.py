"""Blue hour on a glacier split by a crevasse. Three bridges cross it; each side has an outpost and a peak."""
import numpy as np

from kit.colour import ease, mix
from kit.scene import Lighting
from kit.solids import block, cylinder, stack
from kit.space import mottle
from maps.world import World
from scenery import ironwork, land, plants, polar, rocks
from scenery.polar import DEEP_ICE, ICE, PAINT, ROCK, SNOW

LIGHTING = Lighting(towards_sun=(0.8, 0.52, -0.12), sun=(0.8, 0.68, 0.52), sky_light=(0.34, 0.45, 0.82),
                    ground_light=(0.34, 0.42, 0.68), zenith="#101C66", horizon="#7F93E0", fog=(35, 440))
SEA, SHELF, PEAK = -11, 2.8, 5.8
LAMPLIGHT = "#FF9F45"
WATERS = [(0, "#2FB5E8"), (7, "#1F6FC2"), (30, "#24479E")]
TRAIL = land.trails([[(-6, -19), (0, -22), (8, -22), (14, -18)], [(0, -22), (2, -14), (0, -4)],
                     [(14, -18), (17, -10), (19, -2)], [(-13, -18), (-16, -13), (-20, -9)]], 2.3)


def snow(points):
    return mix("#C5DCF5", SNOW, ease(mottle(points * (0.5, 1, 1), 4), -0.5, 0.3))


GLACIER = land.Soil(snow, "#CFE6FA", ("#A5E0FA", ICE, "#56AEE6", "#3D94DB"), DEEP_ICE, TRAIL, "#9DB8E6")
OUTCROP = land.Soil(snow, "#CFE6FA", (ROCK, "#566890", "#465880"), ROCK, TRAIL, "#9DB8E6")


def build():
    world = World(LIGHTING, 5)
    shores = [shore for _ in world.both_sides() for shore in _lay_land(world)]
    _bridge(world)
    for _ in world.both_sides():
        _build_outpost(world)
        _lay_cover(world)
        world.put(polar.frozen_pool(world.chance, 2.7), (-5.4, -12.8))
        world.put(polar.frozen_pool(world.chance, 2.0), (22.3, -10.2))
    world.furnish(spawns=[(-5, -24.5), (-1, -26.5), (3, -24.5), (7.5, -26)],
                  crates=[(5, -8), (-16, -21), (23, -7), (-5, -14)],
                  orbs=[(3, -19), (-23, -20), (-22, -11.5), (15, -5), (-5, -9.3)],
                  props=[("crate", (-2.5, -21), 15), ("drum", (6, -20.8), 0), ("drum", (7.1, -20.3), 40),
                         ("ice_stack", (-3.2, -7), 10), ("snowman", (-8, -22.5), 30), ("ice_stack", (20.5, -9.5), -20),
                         ("crate", (-15, -11), 35), ("drum", (12, -11.5), 0)])
    chance = world.chance
    world.scatter(40, lambda: polar.drift(chance.uniform(1.2, 2.2), 0.42), world.sheltered, 0.3)
    world.scatter(28, lambda: polar.drift(chance.uniform(0.9, 1.8), 0.13), lambda points: TRAIL(points) > 0.6, 0.5)
    world.scatter(22, lambda: polar.shards(chance, chance.uniform(0.3, 0.55)), world.sheltered, 0.3)
    world.scatter(30, lambda: _stone(chance, 0.7, 0.35, 0.6, 9), world.sheltered, 0.3)
    world.scatter(46, polar.footprints, lambda points: TRAIL(points) < 0, 0.6)
    world.scatter(90, lambda: plants.tuft(chance, chance.uniform(0.3, 0.5), "#7F93B5", "#F2E3C2"), world.sheltered, 0.1)
    world.scatter(8, polar.marker_flag, lambda points: np.abs(TRAIL(points) - 0.3) < 0.3, 0.3)
    _horizon(world, shores)
    world.frame_shots(((43, 14, 5), (-2, 1.5, -1)),
                      [((70, 20, 12), (0, 2, 0)), ((40, 8, 5), (0, 2, 0)), ((18, 6.5, 2), (0, 3, 0)),
                       ((-2, 6, -1), (-20, 3, -8)), ((-18, 14, 8), (2, 0, -16))])
    world.kill_below(-8)
    return world


def _lay_land(world):
    sheet = [(-31.5, -7), (-20, -5.6), (-12, -6), (-5, -3.3), (3, -3.8), (10, -1), (18, -0.8), (27, 2), (31, -5),
             (29, -17), (21, -28), (8, -34), (-8, -34), (-23, -31.5), (-33, -20)]
    shelf = [(-29.6, -8.6), (-19, -6.9), (-12.5, -9), (-11.5, -17), (-12.5, -26), (-22, -29.5), (-30.6, -20)]
    shore = world.plateau(sheet, 0, SEA - 0.3, GLACIER)
    for outline, y in ((shore, 0), (world.plateau(shelf, SHELF, -0.4, OUTCROP), SHELF)):
        world.scenery.append(polar.icicles(world.chance, land.raised(land.grown(outline, 0.1), y - 0.4), 1.7))
    world.plateau([(-29.3, -15), (-23, -15.5), (-19, -18), (-19.5, -27), (-28, -25)], PEAK, SHELF - 0.4, OUTCROP)
    world.slope((-5.5, 0, -18), (-12.1, SHELF, -18), 3.4, OUTCROP)
    world.slope((-25.5, SHELF, -9.6), (-25.5, PEAK, -15.7), 2.8, OUTCROP)
    return [shore]


def _bridge(world):
    start, end = (0, 0.03, -4.6), (0, 0.03, 4.6)
    world.way(ironwork.gangway(start, end, 3.4, PAINT), start, end, 3.4, rail=1)
    for _ in world.both_sides():
        start, end = (19, 0, -1.4), (19.5, SHELF, 7.7)
        look = polar.ice_bridge(world.chance, *land.causeway(start, end, 3, 0.55, 6))
        world.way(look, start, end, 3, 0.55, depth=1)
        look, solid = polar.arch(world.chance, 15, 10, 1.05)
        world.put(look, (9.5, 0, 2.2), 82, solid)


def _light(world, place):
    world.put_post(ironwork.lamp_post(2.9), place, 0.14, 3)
    world.lamp(place, 2.4, LAMPLIGHT, 6.5)


def _build_outpost(world):
    look, solid = polar.hut()
    world.put(look, (17.5, -21.5), -50, solid)
    world.lamp((13.8, -18.4), 1.2, LAMPLIGHT, 6)
    world.put(polar.radio_mast(9), (24.5, -14), -60, stack([(0, 1.7), (9, 0.65)], 4))
    world.put_boxed(ironwork.container("#3FA8C9").capped(SNOW), (10, -14.5), 14)
    world.put_boxed(polar.crawler().turn(x=-7, z=9).at(y=-0.25), (24.5, -3.5), -55)
    look, solid = polar.fallen_dish()
    world.put(look, (-26, -22.7), 50, solid)
    for place, yaw in (((1.5, -21.3), 0), ((5.5, -5.6), -12), ((-17, -9), 8)):
        world.put_boxed(ironwork.barrier("#8A93B0", PAINT).capped(SNOW, 0.9), place, yaw)
    for place in ((2.5, -5.4), (-3.6, -20), (16.4, -3), (-14, -15), (9.5, -24)):
        _light(world, place)


def _stone(chance, *size):
    return rocks.boulder(chance, *size).paint("#4C5D85").mottled(0.2).capped(SNOW, 0.62)


def _lay_cover(world):
    chance = world.chance
    for place, size in (((-2.5, -11.5), 2.6), ((14.5, -8.5), 2.2), ((-10, -26), 2.4), ((-15.5, -24.5), 2.4),
                        ((-21, -17.8), 1.7), ((3.5, -32), 1.9)):
        world.put_rock(_stone(chance, size * 1.15, size * 0.72, size), place)
    for place, size in (((-9.3, -12.5), 2), ((4.5, -12.5), 1.3), ((27.5, -9), 2.4), ((-27.8, -12), 1.3)):
        world.put(polar.shards(chance, size), place, wall=cylinder(0.42 * size, 1.1 * size, 5))
        world.lamp(place, 1, "#4DE8FF", 2.2 * size)
    for place, height in (((-13.5, -30.5), 8), ((-9.8, -31.5), 5.5), ((12.5, -29.8), 9), ((16, -28), 5.5),
                          ((23, -21.5), 7.5), ((26, -18), 5.5), ((-17.5, -26.5), 6.5), ((-21.5, -25), 7),
                          ((-28, -17.5), 5), ((-13.8, -22), 4.5), ((20.5, -14.5), 5)):
        world.put(plants.pine(chance, height, 4 if height > 6 else 3), place,
                  wall=block(0.5, height * 0.3, 0.5) + stack([(height * 0.25, height * 0.17), (height * 0.95, 0)], 5))


def _horizon(world, shores):
    chance, level = world.chance, (SEA - 0.5, SEA - 0.5)
    world.backdrop += [land.sea(SEA, shores, WATERS, "#B5EAFF"), polar.night_sky(chance, (0.25, 0.36, 1)),
                       polar.aurora(260, 42).turn(y=160).at(-50, 42, 140),
                       polar.aurora(240, 38).turn(y=-10).at(30, 44, -145)]
    world.encircle(26, (42, 100), level, lambda: polar.floe(chance, chance.uniform(2, 6)))
    world.encircle(14, (62, 125), level, lambda: polar.iceberg(chance, chance.uniform(6, 13), chance.uniform(7, 22)))
    world.encircle(13, (185, 260), level,
                   lambda: rocks.mountain(chance, chance.uniform(45, 62), chance.uniform(36, 66), ROCK, SNOW))
