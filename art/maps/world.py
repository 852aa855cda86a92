"""Gathers a map as it is laid out, and turns it into nodes."""
from contextlib import contextmanager
from random import Random

import numpy as np
from mathutils import Matrix, Vector

from kit.bake import lamplit, occluded, visible
from kit.scene import Node, camera
from kit.shape import join
from kit.solids import block, cylinder, strip
from kit.space import X, Y, Z, around, frame, polar, rotation
from scenery import land

PATCH = 22  # metres across each mesh of scenery
DOWN, UP = Vector((0, -1, 0)), Vector((0, 1, 0))


class World:
    """Places are (x, z) and drop onto the highest floor there, or (x, y, z) to be exact."""

    def __init__(self, lighting, seed):
        self.lighting = lighting
        self.chance = Random(seed)
        self.side = Matrix()
        self.scenery, self.backdrop, self.floors, self.walls = [], [], [], []
        self.rails = []  # stop walkers but not shots: one sees and shoots between a railing's ropes and bars
        self.soil, self.lamps, self.marks, self.taken = [], [], [], []

    def both_sides(self):
        """Lays out what follows twice, the second time turned half round, so that neither side is favoured."""
        for team, yaw in (("Red", 0), ("Blue", 180)):
            with self.moved(rotation(y=yaw)):
                yield team

    @contextmanager
    def moved(self, matrix):
        """Lays out what follows somewhere else."""
        self.side = matrix
        yield
        self.side = Matrix()

    def turned(self, points):
        """Rows of (x, z) on the side being laid out."""
        return np.array(points, float) * round(self.side[0][0])

    # Shapes

    def add(self, look=None, floor=None, wall=None):
        for shapes, shape in ((self.scenery, look), (self.floors, floor), (self.walls, wall)):
            if shape:
                shapes.append(shape.placed(self.side))

    def put(self, look, place, yaw=0, wall=None):
        """Stands a shape at a place; `wall` is what stops bodies and shots there, in the shape's own frame."""
        where = frame(self.ground(place), (0, yaw, 0))
        self.add(look.placed(where), wall=wall and wall.placed(where))

    def put_boxed(self, look, place, yaw=0):
        low, high = look.bounds
        self.put(look, place, yaw, block(high[X] - low[X], high[Y], high[Z] - low[Z]).at(*(low + high) / 2 * (1, 0, 1)))

    def put_rock(self, rock, place):
        """Turned at random, with a small one of its kind beside it."""
        self.put(rock + rock.scale(0.4).turn(y=70).at(x=rock.bounds[1][X] * 1.1), place, self.chance.uniform(0, 360),
                 rock)

    def put_post(self, look, place, radius, height, yaw=0):
        self.put(look, place, yaw, cylinder(radius, height, 6))

    def plateau(self, corners, top, bottom, soil):
        """Returns its outline."""
        outline = land.coast(self.turned(corners), self.chance)
        meadow = land.meadow(outline, top, soil, self.chance)
        floor, wall = land.prism(land.grown(outline, 0.15), top, bottom)
        self.soil.append(meadow)
        self.scenery += [meadow, land.cliff(outline, top, bottom, soil, self.chance)]
        self.floors.append(floor)
        self.walls.append(wall)
        return outline

    def slope(self, start, end, width, soil):
        start, end = (self.side @ Vector(point) for point in (start, end))
        for shapes, shape in zip((self.scenery, self.floors, self.walls),
                                 land.embankment(start, end, width, soil, self.chance)):
            shapes.append(shape)

    def way(self, look, start, end, width, hump=0.0, rail=0.0, depth=0.3):
        """Stairs or a bridge: a smooth floor, closed `depth` below, between railings `rail` high."""
        left, right = land.causeway(start, end, width, hump, 6 if hump else 1)
        under, over = (0, -depth, 0), (0, rail, 0)
        self.add(look, land.walkway(left, right),
                 strip(right + under, right) + strip(left, left + under) + strip(left + under, right + under))
        if rail:
            self.rails.append((strip(right, right + over) + strip(left + over, left)).placed(self.side))

    def lamp(self, place, height, colour, reach):
        self.lamps.append((self.side @ (self.ground(place) + UP * height), colour, reach))

    def scatter(self, count, make, where=None, room=0.5):
        """Strews `make()` over open soil, favouring the points for which `where` gives more."""
        soil, solids = join(self.soil), join(self.solids()).tree()
        weights = where(soil.centres).astype(float) if where else np.ones(len(soil))
        for triangle in self.chance.choices(soil.points, weights, k=count * 4):
            shares = np.array([self.chance.random() for _ in range(3)])
            point = Vector(shares / shares.sum() @ triangle)
            if count and _is_clear(solids, point, room) and all((point - other).length > room * 2 + 0.3
                                                                for other in self.taken):
                self.scenery.append(make().turn(y=self.chance.uniform(0, 360)).at(*point))
                count -= 1

    def sheltered(self, points):
        """A `where` for scattering that favours the feet of walls."""
        walls = join(self.walls).tree()
        return np.array([0.03 + (walls.find_nearest(point + (0, 0.3, 0))[3] < 1.3) for point in points])

    def encircle(self, count, distances, heights, make):
        """Rings the map with backdrop, each `make()` turning its +Z to the middle. Ranges are (least, most)."""
        for yaw in around(count, self.chance.uniform(0, 360)):
            yaw += self.chance.uniform(-100, 100) / count
            x, z = polar(self.chance.uniform(*distances), yaw)
            self.backdrop.append(make().turn(y=yaw + 180).at(x, self.chance.uniform(*heights), z))

    def ground(self, place):
        if len(place) == 3:
            return Vector(place)
        hit = join(self.floors).tree().ray_cast(self.side @ Vector((place[0], 50, place[1])), DOWN)[0]
        if hit is None:
            raise ValueError(f"no ground at {place}")
        return Vector((place[0], hit.y, place[1]))

    def solids(self):
        """All that a walker meets."""
        return self.floors + self.walls + self.rails

    # Marks, which are laid once all that is solid stands

    def mark(self, name, place, yaw=0, room=0.7, open_sky=False, **extras):
        """Numbers the mark, and refuses a place that is blocked."""
        where = self.side @ frame(self.ground(place), (0, yaw, 0))
        solids, point = join(self.solids()).tree(), where.translation
        if not _is_clear(solids, point, room) or open_sky and solids.ray_cast(point + UP, UP)[0]:
            raise ValueError(f"{name} at {place} is blocked")
        number = sum(node.name.startswith(name + "_") for node in self.marks)
        self.marks.append(Node(f"{name}_{number}", matrix=where, extras=extras))
        self.taken.append(point)

    def furnish(self, spawns, crates, orbs, props):
        """The marks of the red side, and their twins on the blue. `props` are (kind, place, yaw)."""
        for team in self.both_sides():
            for place in spawns:
                self.mark("Spawn" + team, place, -place[0] * 1.2)
            for place in crates:
                self.mark("CratePoint", place, open_sky=True)
            for place in orbs:
                self.mark("TeleportOrb", place, open_sky=True)
            for kind, place, yaw in props:
                self.mark("Prop", place, yaw, prop=f"models/props/{kind}.glb")
        sides = [[node for node in self.marks if node.name.startswith("Spawn" + team)] for team in ("Red", "Blue")]
        alternating = [node for pair in zip(*sides) for node in pair]
        self.marks += [Node(f"Spawn_{i}", matrix=node.matrix) for i, node in enumerate(alternating)]

    def frame_shots(self, pregame, flyover):
        """Each is (position, target)."""
        self.marks += [camera("Camera_Pregame", *pregame, 45),
                       camera("Camera_Overhead", (-24, 72, 0), (-2.5, 0, 0), 54)]
        self.marks += [camera(f"Camera_Flyover_{i}", *shot, 55) for i, shot in enumerate(flyover)]

    def kill_below(self, y):
        extras = {"collider": "box", "trigger": True, "size": [400, 40, 400]}
        self.marks.append(Node("KillZone", matrix=frame((0, y - 20, 0)), extras=extras))

    # The finished map

    def baked(self, reach=2.6):
        scenery = join(self.scenery)
        scenery = visible(scenery.only(~self._buried(scenery)))
        plain = np.isin(scenery.materials, ("Matte", "Canopy", "Water"))
        shaded = occluded(scenery.only(plain), reach, scenery.only(~plain), "#3D4466")
        return lamplit(shaded, self.lamps) + scenery.only(~plain)

    def nodes(self):
        scenery = self.baked()
        centres = scenery.centres
        # A piece of canopy shrinks into its middle as the camera comes near, so it stays whole in one mesh.
        canopy = scenery.materials == "Canopy"
        _, pieces, sizes = np.unique(scenery.only(canopy).pieces, return_inverse=True, return_counts=True)
        middles = np.zeros((len(sizes), 3))
        np.add.at(middles, pieces, centres[canopy])
        centres[canopy] = (middles / sizes[:, None])[pieces]
        cells = np.clip(np.round(centres[:, ::2] / PATCH), -1, 1) @ (1, 3)
        cells[~np.isin(scenery.materials, ("Matte", "Canopy", "Foliage"))] = 9  # The few glowing faces go together.
        nodes = [Node(f"Scenery_{i}", scenery.only(cells == cell)) for i, cell in enumerate(np.unique(cells))]
        if self.backdrop:
            backdrop = join(self.backdrop)
            quarters = (backdrop.centres[:, ::2] > 0) @ (1, 2)
            nodes += [Node(f"Backdrop_{i}", backdrop.only(quarters == quarter), extras={"shadows": False})
                      for i, quarter in enumerate(np.unique(quarters))]
        return nodes + self.marks + [self.lighting.node()]

    def colliders(self):
        solid = {"collider": "mesh", "layer": 15}
        nodes = [Node("Collider_Ground", _bare(self.floors), extras=solid),
                 Node("Collider_Walls", _bare(self.walls), extras={**solid, "tag": "ZiplineSurface"})]
        if self.rails:
            nodes.append(Node("Collider_Rails", _bare(self.rails), extras={"collider": "mesh", "layer": 19}))
        return nodes

    def _buried(self, scenery):
        """Which triangles lie wholly under some plateau's top."""
        tops = join(self.soil).tree()

        def is_under(point):
            return all(tops.ray_cast(Vector(point) + Vector((x, 0.05, z)), UP)[0]
                       for x, z in ((0.9, 0), (-0.9, 0), (0, 0.9), (0, -0.9)))

        return np.array([all(map(is_under, triangle)) for triangle in scenery.points])


def _is_clear(solids, point, room):
    """Whether there is `room` round a point on the ground, and it is not inside anything."""
    _, normal, _, distance = solids.ray_cast(point + UP * 0.1, UP)
    inside = normal is not None and (normal.y > 0 or distance < 2)
    return not inside and solids.find_nearest(point + UP * (room + 0.05), room)[0] is None


def _bare(shapes):
    """Without looks, so that the file shares every vertex it can."""
    return join(shapes).paint("#FFFFFF").made_of("Matte").lit_from_above()
