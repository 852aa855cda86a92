"""Late afternoon on an overgrown island: a lane either side of a stepped ruin, and rope bridges to the flanks."""
import numpy as np

from kit.colour import ease, mix
from kit.scene import Lighting
from kit.shape import join
from kit.solids import ball, block, box, stack, strip
from kit.space import Y, around, looking, mottle, polar
from maps.world import World
from scenery import land, plants, rocks, ruins

LIGHTING = Lighting(towards_sun=(-0.72, 0.62, 0.3), sun=(1.2, 0.94, 0.6), sky_light=(0.48, 0.58, 0.74),
                    ground_light=(0.5, 0.44, 0.3), zenith=(0, 0.52, 1), horizon="#FFD9A0", fog=(60, 450))
SEA, HOME, FLANK, CRAG, TIER = -4.5, 2.6, 3.6, 6.2, 1.8
LAGOON = [(0, "#5CDBCB"), (7, "#2BC4C9"), (40, "#149CC2")]
FOAM = "#DDF5EE"
TRAIL = land.trails(
    [[(13, -23), (6, -25), (-3, -25), (-8.5, -23), (-8.5, -13), (-12.5, -7), (-12, 3), (-11, 9), (-7.5, 13)],
     [(6, -25), (7.5, -20), (7.5, -13), (0, -12.5), (-8.5, -13)], [(24, -14), (25, -8), (23, 0)]], 2.7)


def turf(points):
    return mix(mix("#38853F", "#58A542", ease(mottle(points, 6), -0.6, 0.2)), "#97BD4A",
               ease(mottle(points + 40, 3.5), 0, 0.8) * 0.7)


SOIL = land.Soil(turf, "#2F7A35", ("#8A5530", "#B5793F", "#C9955A", "#A56B3C"), "#7D7360", TRAIL, "#C29863")


def build():
    world = World(LIGHTING, 11)
    shores = _lay_land(world)
    raise_ruin(world)
    for _ in world.both_sides():
        _link(world)
        _lay_cover(world)
        _plant_trees(world)
    world.furnish(spawns=[(-6, -24.5), (-1.5, -26), (3, -24.5), (8, -26)],
                  crates=[(12, -4), (-2, -14.8), (26, -6), (4.6, 4.6)],
                  orbs=[(1, -21.5), (-12.5, -4), (29.5, 3), (24.5, -11), (-4.7, 4.7)],
                  props=[("crate", (-4.5, -21), 12), ("barrel", (-2.9, -21.3), 0), ("totem", (14.3, -8.6), -30),
                         ("urn", (3.4, -11), 0), ("urn", (-6.9, -6.9), 0), ("crate", (14.6, 2.9), 30),
                         ("barrel", (23.8, -4.5), 0), ("totem", (-14, -13.5), 25)])
    _undergrowth(world)
    dress_cliffs(world, shores, 12, 26)
    world.backdrop.append(land.sea(SEA, shores, LAGOON, FOAM))
    far_islands(world)
    world.encircle(6, (190, 260), (42, 95), lambda: cloud(world.chance, world.chance.uniform(60, 100)))
    world.frame_shots(((-31, 16, 38), (1, 2.5, 2)),
                      [((-68, 24, 14), (0, 2, 0)), ((-34, 15, 24), (0, 5, 0)), ((-4, 12, 20), (0, 6, 0)),
                       ((16, 11, 8), (0, 5, -4)), ((10, 12, -20), (0, 4, 0))])
    world.kill_below(SEA - 0.8)
    return world


def _lay_land(world):
    half = [(-13, -23), (0, -24), (13, -21), (18, -14), (16.5, -6), (18, 2), (16, 10), (17.5, 16)]
    shores = [world.plateau(half + [(-x, -z) for x, z in half], 0, SEA - 0.3, SOIL)]
    for _ in world.both_sides():
        home = [(-16, -20), (-9, -18.3), (-2, -19.3), (5, -18.3), (13, -19), (16, -25), (13, -32), (3, -34),
                (-7, -33.5), (-15, -29)]
        flank = [(22, -15), (26, -18), (32, -15), (34, -6), (33, 4), (28, 9), (22, 7), (21, -3)]
        shores += [world.plateau(home, HOME, SEA - 0.3, SOIL), world.plateau(flank, FLANK, SEA - 0.3, SOIL),
                   world.plateau([(-30, -25), (-25, -19), (-18.5, -23), (-18, -31), (-26, -33)], 10, SEA - 0.3, SOIL)]
        world.plateau([(26, -2), (32, -3.5), (33.5, 2), (31, 8), (25.5, 7)], CRAG, FLANK - 0.3, SOIL)
        world.slope((29.5, FLANK, -8.5), (29.5, CRAG, -1.9), 2.8, SOIL)
        world.add(waterfall(10, SEA, 2.6).turn(y=10).at(-24.2, 0, -20.6))
    return shores


def waterfall(top, bottom, width):
    """Pours towards +Z over a lip at the origin."""
    path = [(top + 0.06, -3), (top + 0.08, 0.7), (top - 0.6, 1.5), (top * 0.6 + bottom * 0.4, 2.3), (bottom, 2.9)]
    rows = [np.array([(x * width * (0.4 + 0.05 * i), y, z - 0.3 * x * x) for x in np.linspace(-1, 1, 7)])
            for i, (y, z) in enumerate(path)]
    sheet = join(strip(lower, upper) for upper, lower in zip(rows, rows[1:])).smooth()
    sheet = sheet.paint(mix("#4FD6DE", "#FFFFFF", ease(mottle(sheet.points * (6, 0.25, 0), 1), -0.4, 0.6)))
    spray = join(ball(radius, 6, 3).at(x * width, bottom, 3) for x, radius in ((-0.55, 0.8), (0, 1.15), (0.55, 0.9)))
    return (sheet + spray).lit_from_above().made_of("Foliage")


def raise_ruin(world):
    chance = world.chance
    for level, (width, above) in enumerate(((16, 11.6), (11.6, 7.2), (7.2, 0))):
        world.add(ruins.mossy(ruins.tier(chance, width, TIER, above).at(y=level * TIER), -0.1 * level))
        solid = block(width, TIER, width).at(y=level * TIER)
        world.add(floor=solid.only(solid.facings[:, Y] > 0.5), wall=solid.only(solid.facings[:, Y] < 0.5))
        for yaw in around(4):
            for _ in range(4 - level):
                x = chance.choice((-1, 1)) * chance.uniform(2.6, width / 2 - 0.3)
                world.add(plants.vine(chance, chance.uniform(0.8, 1.5)).at(x, (level + 1) * TIER, width / 2 + 0.16)
                          .turn(y=yaw))
    top = 3 * TIER
    for way in (1, -1):
        start, end = (0, 0, 11.8 * way), (0, top, 3.6 * way)
        world.way(ruins.mossy(ruins.stairs(chance, start, end, 3.2), -0.15), start, end, 4.2, depth=top)
    _crown_ruin(world, top)


def _crown_ruin(world, top):
    chance = world.chance
    for yaw in around(4, 45):
        world.put_post(ruins.mossy(ruins.pillar(chance, 3.6)), (polar(3.7, yaw)[0], top, polar(3.7, yaw)[1]), 0.55, 3.6)
    roof = box(7, 0.55, 7, 0.12).paint(ruins.STONE).at(y=0.27) + block(5, 0.5, 5, 0.1).paint(ruins.WORN).at(y=0.54)
    world.put_boxed(ruins.mossy(roof, 0.2), (0, top + 3.6, 0))
    world.put(ruins.idol(2.7), (0, top + 4.6, 0), wall=block(2.7, 2.7, 2.3))
    world.put_post(ruins.brazier().scale(1.2), (0, top, 0), 0.5, 1.3)
    world.lamp((0, top, 0), 1.8, ruins.FLAME, 4.5)
    for yaw in around(7, 20):
        world.add(plants.vine(chance, chance.uniform(1.2, 2.4)).at(chance.uniform(-3, 3), top + 4.1, 3.55)
                  .turn(y=yaw // 90 * 90))


def _link(world):
    chance = world.chance
    start, end = (7.5, 0, -14), (7.5, HOME, -18.6)
    world.way(ruins.mossy(ruins.stairs(chance, start, end, 2.8)), start, (7.5, HOME, -18.3), 3.8, depth=HOME)
    world.add(floor=block(3.8, HOME, 1.6).at(7.5, 0, -19.1))
    world.slope((-8.5, 0, -12.5), (-8.5, HOME, -18.7), 3.6, SOIL)
    for start, end in (((13.7, HOME, -22), (23.2, FLANK, -14.9)), ((21.9, FLANK, 0), (5.6, FLANK, 0))):
        world.way(ruins.rope_bridge(chance, start, end, 2.2, 0.55).at(y=0.03), start, end, 2.2, -0.55, rail=1)


def stone(chance, width, height, depth):
    rock = rocks.boulder(chance, width, height, depth).fade("#8F8F8A", "#C2B89E")
    return rock.tint(ruins.LICHEN, (rock.centres[:, Y] > height * (0.72 + 0.2 * mottle(rock.centres, 1))) * 1.0)


def _lay_cover(world):
    chance = world.chance
    for place, size in (((14.5, -13), 2.8), ((-4.2, -17), 1.6), ((-12, -22.5), 2.6), ((27, -13.5), 2.2),
                        ((31, 5.5), 1.9), ((2.5, -16.3), 2.1), ((3.5, -32), 2), ((-5, -10.4), 1.9)):
        world.put_rock(stone(chance, size * 1.15, size * 0.72, size), place)
    for place, yaw in (((3.8, -20.6), 0), ((15, 6.2), 170), ((23.2, 3.8), 90)):
        world.put(ruins.mossy(ruins.wall(chance, 3.7), 0.15), place, yaw,
                  block(3.7, 1.15, 0.85) + block(1.25, 1.75, 0.85).at(x=-0.45))
    for place, height, whole in (((10.2, -13), 3.6, True), ((10, -3), 1.9, False), ((27.2, 0.2), 2.2, False),
                                 ((11, -21), 2.6, False)):
        world.put_post(ruins.mossy(ruins.pillar(chance, height, whole), 0.1), place, 0.55, height)
    for x in (-2.9, 2.9):
        world.put_post(ruins.brazier(), (x, -12.6), 0.4, 1.1)


def _plant_trees(world):
    chance = world.chance
    for place, height, yaw in (((15.6, -16), 7, 110), ((15.2, -3.6), 6, 60), ((-13.6, -26.5), 7.5, -110),
                               ((11.8, -29.5), 7, 130), ((31.5, -11.5), 6.5, 100), ((-15, -17), 6, -70)):
        world.put(plants.palm(chance, height), place, yaw, plants.palm_trunk(height))
    for place, height in (((-9, -30.5), 9), ((-22, -28), 9.5)):
        world.put(plants.broadleaf(chance, height), place, wall=plants.broadleaf_trunk(height))
    for place, height, radius, colour in (((14.6, 9.5), 4.2, 2.7, "#E8433F"), ((15.3, 12.6), 2.3, 1.4, "#F2852E"),
                                          ((29.5, -15), 3.6, 2.3, "#C94FC4")):
        cap = stack([(height, radius * 0.95), (height + radius * 0.32, radius * 0.8),
                     (height + radius * 0.52, radius * 0.25)], 8)
        world.put(plants.fungus(chance, height, radius, colour), place, chance.uniform(0, 360),
                  plants.fungus_stalk(height, radius) + cap)


def _undergrowth(world):
    chance = world.chance

    def wild(points):
        return ease(TRAIL(points), 0, 0.8) + 1e-6

    def sheltered(points):
        return wild(points) * world.sheltered(points)

    def pebble():
        return (stack([(0, 0.2), (0.07, 0, 0, 0.05)], 4, caps=(False, False)).scale(chance.uniform(0.5, 1.3), 1, 0.7)
                .paint(chance.choice(("#E8CF9E", "#9E7345"))))

    world.scatter(16, lambda: plants.bush(chance, chance.uniform(1.2, 1.9)), sheltered, 0.3)
    world.scatter(14, lambda: plants.fern(chance, chance.uniform(1.1, 1.7)), sheltered, 0.3)
    world.scatter(6, lambda: plants.fern(chance, 1.2, "#FF8A5C", "#C22F5E"), sheltered, 0.3)
    world.scatter(300, lambda: plants.tuft(chance, chance.uniform(0.25, 0.5), "#3C8C38", "#A5D648"),
                  lambda points: wild(points) + 3 * (np.abs(TRAIL(points) - 0.3) < 0.4), 0.1)
    world.scatter(44, lambda: plants.flower(chance, chance.choice(("#FF6B8A", "#FFF3D6", "#FFB02E"))),
                  lambda points: wild(points) * ease(mottle(points, 5), 0.2, 0.6), 0.1)
    world.scatter(70, pebble, lambda points: TRAIL(points) < -0.2, 0.1)


def dress_cliffs(world, shores, skerries, vines):
    """Rocks in the surf, and creepers down the cliffs."""
    chance, tops = world.chance, join(world.floors).tree()
    rim = [(point, outside) for shore in shores for point, outside in zip(shore, land.grown(shore, 1.2))
           if not tops.ray_cast((outside[0], 50, outside[1]), (0, -1, 0))[0]]
    for _, (x, z) in chance.sample(rim, skerries):
        size = chance.uniform(2, 3.6)
        world.add(rocks.boulder(chance, size, size * chance.uniform(0.5, 1.2), size, 12).fade("#6B665C", "#B5956B")
                  .capped("#5FAE3E", 0.85).at(x, SEA, z))
    for point, outside in chance.sample(rim, vines):
        x, z = point + (outside - point) * 0.42
        y = world.ground(point).y - 0.25
        world.add(plants.vine(chance, chance.uniform(1.2, 2.2)).scale(1.5)
                  .placed(looking((x, y, z), (outside[0], y, outside[1]))))


def sea_stack(chance, radius, height):
    profile = [(0, radius), (height * 0.3, radius * 0.7), (height * 0.7, radius * 0.8), (height, radius * 0.62)]
    rock = rocks.spire(chance, profile, 6).fade("#4F6B75", "#A8825C").capped("#3C8C38", 0.3)
    crown = join(plants.mound(chance, radius * size).at(x * radius, height * y, z * radius)
                 for size, x, y, z in ((1.2, -0.2, 0.95, 0), (0.9, 0.35, 0.9, 0.3)))
    return rock + crown


def far_islands(world):
    chance = world.chance
    world.encircle(8, (75, 140), (SEA - 1, SEA - 1),
                   lambda: sea_stack(chance, chance.uniform(6, 11), chance.uniform(11, 26)))
    world.encircle(8, (170, 230), (SEA - 3, SEA - 3),
                   lambda: rocks.mountain(chance, chance.uniform(36, 50), chance.uniform(24, 44), "#0A7FA8", "#0FA89B"))


def cloud(chance, length):
    return rocks.cloud(chance, length, "#FFFFFF", "#FFC9A8")
