"""What a model file holds: a tree of nodes, and clips that move them."""
from dataclasses import dataclass, field

from mathutils import Matrix

from kit.colour import linear
from kit.shape import Shape
from kit.space import looking


@dataclass
class Node:
    name: str
    shape: Shape = None
    matrix: Matrix = field(default_factory=Matrix)  # relative to the parent
    extras: dict = field(default_factory=dict)
    children: list = field(default_factory=list)
    skinned: bool = False


@dataclass
class Clip:
    name: str
    seconds: float
    frames: list  # evenly spaced, both ends included; each maps node names to matrices
    extras: dict = field(default_factory=dict)


@dataclass
class Lighting:
    """Colours are linear, and may be brighter than 1."""

    towards_sun: tuple
    sun: tuple
    sky_light: tuple
    ground_light: tuple
    zenith: str
    horizon: str
    fog: tuple  # metres at which it starts, and at which it hides everything

    def node(self):
        colours = {"sunColour": self.sun, "skyLight": self.sky_light, "groundLight": self.ground_light,
                   "skyZenith": self.zenith, "skyHorizon": self.horizon, "fogColour": self.horizon}
        extras = {name: linear(colour).round(4).tolist() for name, colour in colours.items()}
        extras.update(fogStart=self.fog[0], fogEnd=self.fog[1])
        return Node("Lighting", matrix=looking(self.towards_sun, (0, 0, 0)), extras=extras)


def camera(name, position, target, fov):
    return Node(name, matrix=looking(position, target), extras={"fov": fov})


def boxed(name, shape, **extras):
    """A node at the middle of `shape`, with the size of a box round it."""
    low, high = shape.bounds
    middle = (low + high) / 2
    return Node(name, shape.at(*-middle), Matrix.Translation(middle),
                {"size": (high - low).round(3).tolist(), **extras})
