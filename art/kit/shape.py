"""The one thing that all models are made of."""
from collections import defaultdict
from dataclasses import dataclass, fields, replace
from math import cos, radians

import numpy as np
from mathutils import Matrix
from mathutils.bvhtree import BVHTree

from kit.colour import dim, ease, linear, mix
from kit.space import Y, mottle, rotation, unit


@dataclass(frozen=True, eq=False)
class Shape:
    """Loose triangles. A shape never changes: each method returns a new one, and `+` joins two."""

    points: np.ndarray  # triangle, corner, xyz
    normals: np.ndarray
    colours: np.ndarray
    skin: np.ndarray  # triangle, corner, (first bone, second bone, the second's share)
    materials: np.ndarray  # a name for each triangle

    @staticmethod
    def of(triangles):
        """White and flat shaded; triangles without area are left out."""
        points = np.array(triangles, float).reshape(-1, 3, 3)
        points = points[np.linalg.norm(_area_vectors(points), axis=1) > 1e-9]
        blank = np.zeros_like(points)
        return Shape(points, blank, blank + 1, blank, np.full(len(points), "Matte", object)).flat()

    def __len__(self):
        return len(self.points)

    def __add__(self, other):
        return join([self, other])

    @property
    def centres(self):
        return self.points.mean(1)

    @property
    def facings(self):
        return unit(_area_vectors(self.points))

    @property
    def bounds(self):
        return self.points.min((0, 1)), self.points.max((0, 1))

    @property
    def pieces(self):
        """For each triangle, a number that it shares with those that it hangs together with by their corners."""
        _, corners = np.unique(self.points.reshape(-1, 3).round(4), axis=0, return_inverse=True)
        corners = corners.reshape(-1, 3)
        labels = np.arange(corners.max(initial=-1) + 1)
        while True:
            before = labels.copy()
            np.minimum.at(labels, corners, labels[corners].min(1, keepdims=True).repeat(3, 1))
            labels = labels[labels]
            if (labels == before).all():
                return labels[corners[:, 0]]

    def only(self, chosen):
        return Shape(*(getattr(self, field.name)[chosen] for field in fields(self)))

    def bottomless(self):
        """Without the faces that look straight down."""
        return self.only(self.facings[:, Y] > -0.6)

    def tree(self):
        """For casting rays at."""
        corners = np.arange(len(self) * 3).reshape(-1, 3)
        return BVHTree.FromPolygons(self.points.reshape(-1, 3).tolist(), corners.tolist(), all_triangles=True)

    # Placing

    def placed(self, matrix):
        matrix = np.array(matrix)
        basis = matrix[:3, :3]
        moved = replace(self, points=self.points @ basis.T + matrix[:3, 3],
                        normals=unit(self.normals @ np.linalg.inv(basis)))
        return moved if np.linalg.det(basis) > 0 else moved._rewound()

    def at(self, x=0, y=0, z=0):
        return replace(self, points=self.points + (x, y, z))

    def turn(self, x=0, y=0, z=0):
        return self.placed(rotation(x, y, z))

    def scale(self, *factors):
        """By one factor, or by one for each axis."""
        return self.placed(Matrix.Diagonal((*np.broadcast_to(factors, 3), 1)))

    def paired(self):
        """With its mirror image across X."""
        return self + self.scale(-1, 1, 1)

    def ringed(self, count, start=0):
        """Repeated evenly about Y."""
        return join(self.turn(y=start + 360 * i / count) for i in range(count))

    def warp(self, move):
        """`move` takes the array of all points and returns the new ones. The result is flat shaded."""
        return replace(self, points=move(self.points)).flat()

    def inside_out(self):
        return replace(self, normals=-self.normals)._rewound()

    def two_sided(self):
        return self + replace(self, points=self.points - self.normals * 0.002).inside_out()

    def _rewound(self):
        return Shape(*(part[:, ::-1] for part in (self.points, self.normals, self.colours, self.skin)), self.materials)

    # Shading

    def flat(self):
        return replace(self, normals=np.repeat(self.facings[:, None], 3, 1))

    def lit_from_above(self):
        """Shaded like level ground, whichever way it faces."""
        return replace(self, normals=np.broadcast_to((0.0, 1, 0), self.points.shape))

    def smooth(self, crease=60):
        """Rounds off edges flatter than `crease`. Large faces weigh most, so only a box's bevels look curved."""
        facings = self.facings
        weighted = _area_vectors(self.points)[:, None] * _corner_angles(self.points)[..., None]
        meeting = defaultdict(list)
        for index, point in enumerate(np.round(self.points.reshape(-1, 3), 4).tolist()):
            meeting[tuple(point)].append(divmod(index, 3))
        normals = np.empty_like(self.points)
        for corners in meeting.values():
            triangle, corner = np.transpose(corners)
            alike = facings[triangle] @ facings[triangle].T > cos(radians(crease))
            normals[triangle, corner] = alike @ weighted[triangle, corner]
        return replace(self, normals=unit(normals))

    # Painting

    def paint(self, colour):
        """With one colour, or with an array holding one for each corner."""
        return replace(self, colours=np.broadcast_to(linear(colour), self.points.shape))

    def tint(self, colour, share):
        """Towards `colour` by one share, or by an array of them for each corner or each triangle."""
        return self.paint(mix(self.colours, colour, share[:, None] if np.ndim(share) == 1 else share))

    def fade(self, start, end, axis=Y):
        """From one colour to the other along the shape's whole extent."""
        low, high = self.bounds
        return self.paint(mix(start, end, ease(self.points[..., axis], low[axis], high[axis])))

    def capped(self, colour, steepest=0.6):
        """Paints what faces up, as moss or snow would."""
        return self.tint(colour, ease(self.normals[..., Y], steepest - 0.12, steepest + 0.12))

    def mottled(self, amount, size=1.0):
        """Lightens and darkens in blotches."""
        return self.paint(self.colours * (1 + amount * mottle(self.points, size))[..., None])

    def made_of(self, material):
        return replace(self, materials=np.full(len(self), material, object))

    def glow(self, colour):
        """Gives off `colour`, a hex text. Each colour is a material, so a model should keep to a few."""
        return self.paint(dim(colour, 0.35)).made_of("Glow_" + colour[1:].upper())

    def veil(self, colour, opacity):
        """See-through light, from both sides. A veil's vertex colours hold its `opacity`, one for each corner."""
        return self.paint(opacity[..., None]).made_of("Veil_" + colour[1:].upper())


def join(shapes):
    shapes = list(shapes) or [Shape.of([])]
    return Shape(*(np.concatenate([getattr(shape, field.name) for shape in shapes]) for field in fields(Shape)))


def _area_vectors(points):
    return np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])


def _corner_angles(points):
    onward, back = unit(np.roll(points, -1, 1) - points), unit(np.roll(points, 1, 1) - points)
    return np.arccos(np.clip((onward * back).sum(-1), -1, 1))
