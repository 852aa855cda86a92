"""Rooftops at dusk: a long low roof down the middle, and higher ones round it, joined by steel stairs."""
import numpy as np

from kit.scene import Lighting
from kit.solids import block, box, stack
from kit.space import Y
from maps.world import World
from scenery import city, ironwork, land, rocks
from scenery.city import BRICK, CONCRETE, CYAN, PINK, TRIM

LIGHTING = Lighting(towards_sun=(-0.8, 0.58, 0.22), sun=(1.25, 0.72, 0.45), sky_light=(0.46, 0.48, 0.76),
                    ground_light=(0.42, 0.28, 0.36), zenith="#1F2A9E", horizon="#F08A5D", fog=(55, 380))
STREET, PARAPET = -42, 0.6
LAMPLIGHT = "#FFB25C"

# The red side's roofs: (west, south, east, north), height, walls, roofing.
ROOFS = [((-13, -32, 9, -18), 3, BRICK, "#8F8CAD"), ((12, -29, 29, -12), 0, "#7C86A3", "#A39A94"),
         ((13, -8, 30, 8), 3, "#3F7F8A", "#B58A66"), ((-30, -29, -16, -12), 6, "#C98F5C", "#7FA3A0")]
MIDDLE = ((-9, -14, 9, 14), 0, "#6B5C8F", CONCRETE)
# The stairs of the red side, each from its foot to its head.
LINKS = [((-6, 0, -12), (-6, 3, -18)), ((6, 0, -12), (6, 3, -18)), ((15, 0, -25), (9, 3, -25)),
         ((24, 0, -14), (24, 3, -8)), ((7, 0, 4), (13, 3, 4)), ((-10, 3, -27), (-16, 6, -27)),
         ((-22, 3, -6), (-22, 6, -12))]
LINK_WIDTH = 2.6


def build():
    world = World(LIGHTING, 8)
    _building(world, *MIDDLE)
    world.add(city.landing_pad(4.4))
    for team in world.both_sides():
        for roof in ROOFS:
            _building(world, *roof)
        for start, end in LINKS:
            world.way(ironwork.gangway(start, end, LINK_WIDTH), start, end, LINK_WIDTH, rail=1)
        _landmarks(world, ("VANTREL", "ONEROS") if team == "Red" else ("LOPATI", "ELGEM"))
        _lay_cover(world)
    world.furnish(spawns=[(-6, -23.2), (-2.2, -24), (1.6, -23.2), (5.4, -24)],
                  crates=[(0, -6.5), (20, -20), (21, 3), (-23, -17)],
                  orbs=[(-0.5, -27.5), (17, -5), (-19, -22), (26, -18), (-3, -3)],
                  props=[("cooler", (-3, -20.5), 0), ("vending_machine", (-11.5, -21), 90), ("drum", (17.5, -16.5), 0),
                         ("drum", (18.6, -17), 30), ("crate", (21, -26), 20), ("cooler", (-7.2, -0.2), 90),
                         ("crate", (3, -9.5), -15), ("vending_machine", (22.6, -2.6), -90)])
    world.scatter(26, city.vent, lambda points: world.sheltered(points) * _inland(points), 0.4)
    world.scatter(14, lambda: city.puddle(world.chance), _inland, 1.4)
    world.scatter(16, city.hatch, _inland, 1)
    _horizon(world)
    world.frame_shots(((-22, 20, -45), (1, 2, -5)),
                      [((70, 30, -45), (0, 2, 0)), ((36, 18, -2), (0, 3, 0)), ((10, 12, 12), (-8, 4, -14)),
                       ((-12, 11, 6), (0, 4, -24)), ((-10, 13, -16), (4, 1, 12))])
    world.kill_below(-10)
    return world


def _inland(points):
    """Anywhere but on the landing pad."""
    return np.linalg.norm(points[:, ::2], axis=1) > 7


def _building(world, bounds, y, walls, roofing):
    west, south, east, north = bounds
    width, depth, middle = east - west, north - south, ((west + east) / 2, y, (south + north) / 2)
    roof = city.roofing(world.chance, width, depth, roofing).at(*middle)
    solid = block(width, 20, depth).at(y=-20).at(*middle)
    top = solid.facings[:, Y] > 0.5
    world.add(roof + city.facade(world.chance, width, depth, walls, y - STREET, 7).at(*middle), solid.only(top),
              solid.only(~top))
    world.soil.append(roof.placed(world.side))
    corners = (np.array([(west, south), (east, south), (east, north), (west, north)])
               + 0.22 * np.array([(1, 1), (-1, 1), (-1, -1), (1, -1)]))
    for start, end in zip(corners, np.roll(corners, -1, 0)):
        _parapet(world, start, end, y, walls)
    for x, z in corners:
        world.add(stack([(0, 0.5), (0.85, 0.5), (0.85, 0.6), (1.1, 0)], 4, bands=[walls, TRIM, TRIM],
                        caps=(False, False)).at(x, y, z))


def _parapet(world, start, end, y, colour):
    """Along one edge of a roof, with a gap wherever stairs cross it."""
    points = np.linspace(start, end, 200)
    stairs = [np.array(link)[:, ::2] * side for link in LINKS for side in (1, -1)]
    standing = np.min([land.distance_to(points, link) for link in stairs], 0) > LINK_WIDTH / 2 + 0.1
    for first, last in np.flatnonzero(np.diff(standing, prepend=False, append=False)).reshape(-1, 2):
        width, depth = np.maximum(np.abs(points[last - 1] - points[first]), 0.44)
        x, z = (points[first] + points[last - 1]) / 2
        look = (block(width, PARAPET - 0.12, depth).paint(colour)
                + box(width + 0.12, 0.12, depth + 0.12).bottomless().paint(TRIM).at(y=PARAPET - 0.06))
        world.put(look, (x, y, z), wall=block(width, PARAPET, depth))


def _landmarks(world, words):
    look, solid = city.water_tower()
    world.put(look, (-25.5, -24.5), 20, solid)
    world.put_post(city.crane(15, 17), (26, -26), 1.1, 15, -35)
    world.put(city.sign(words[0], 1.9, PINK, CYAN, 3.8), (-2, -31.3),
              wall=box(12.5, 3.6, 0.4).at(y=5.6) + block(0.3, 3.8, 0.3).at(x=4.4).paired())
    world.lamp((-2, -30), 3, PINK, 7)
    world.put(city.sign(words[1], 1.05, CYAN, PINK, 0.8, upright=True), (15, 6.5), -25, block(1.5, 8, 0.4))
    world.lamp((15, 5.5), 2, CYAN, 6.5)
    for place, yaw, colour in (((25.5, -1.5), -90, BRICK), ((-26.5, -15.5), 90, "#3F7F8A")):
        world.put_boxed(city.stair_head(colour), place, yaw)
    world.put(ironwork.dish(1.3).turn(x=50).at(y=0.9) + block(0.3, 0.7, 0.3).paint(ironwork.DARK), (25.5, 6, -1.5), -60)
    world.add(city.festoon((14.2, 3, -7), (23.6, 3, 6.9)))
    for place, colour in (((17, 3.6), PINK), ((27, -5.6), "#2F9BB5")):
        world.put_post(city.parasol(colour), place, 0.55, 0.9)
    world.lamp((19, 0), 2.5, LAMPLIGHT, 7)
    for place in ((-8, -9), (8, -21.5), (13.2, -13.2)):
        world.put_post(ironwork.lamp_post(2.9), place, 0.14, 3)
        world.lamp(place, 2.4, LAMPLIGHT, 6)


def _lay_cover(world):
    for look, place, yaw in (
        (city.duct(4.5), (2, -20.7), 0), (city.duct(4), (6.5, -4), 90), (city.duct(4), (-21, -19.5), 0),
        (city.skylight(4.4, 2.4), (-1.2, -10.5), 0), (city.chimney(), (-9, -22.5), 0), (city.chimney(), (-18, -15), 90),
        (city.chimney(), (18, 0.5), 90), (city.planter(world.chance), (19.5, -6.6), 0),
        (city.planter(world.chance), (27, 6), 0), (city.planter(world.chance), (-11.6, -30), 90),
        (ironwork.container("#C9452F"), (23, -22.3), 8), (ironwork.barrier(TRIM, "#F2702E"), (15.5, -19.5), 70),
        (ironwork.barrier(TRIM, "#F2702E"), (20.5, -14.5), 5), (city.pipe_stack(), (17, -27.3), 0)):
        world.put_boxed(look, place, yaw)


def _horizon(world):
    chance = world.chance
    world.backdrop.append(city.streets(STREET))
    for count, distances, heights, widths, rows in (
        (15, (56, 70), (-16, -3), (12, 17), 5), (20, (95, 130), (-6, 26), (14, 22), 8),
        (30, (160, 240), (0, 48), (18, 30), 4)):
        world.encircle(count, distances, heights,
                       lambda: city.tower(chance, chance.uniform(*widths), heights[1] - STREET, rows))
    world.encircle(6, (170, 210), (62, 100),
                   lambda: rocks.cloud(chance, chance.uniform(80, 120), "#9E6BC7", "#FFB0A0").scale(1, 0.55, 1))
