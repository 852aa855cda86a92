import numpy as np

from kit import gltf
from kit.bake import occluded
from kit.scene import Node, boxed
from kit.solids import box
from kit.space import Y
from props.models import PROPS

REACH = 0.4
THINNEST = 0.12  # Thinner boxes would sink through the ground.


def make():
    floor = box(6, 0.2, 6).at(y=-0.1)
    for name, (maker, health, particle) in PROPS.items():
        intact, pieces = maker()
        low, high = intact.bounds
        size = [round(extent, 2) for extent in (high[0] - low[0], high[1], high[2] - low[2])]
        mask = Node("Mask", occluded(intact, REACH, floor), extras={"isMask": True})
        extras = {"size": size, "health": health, "particle": particle}
        gltf.write("props/" + name, [Node("Prop", extras=extras, children=[mask, *_piece_nodes(pieces, floor)])])


def _piece_nodes(pieces, floor):
    pieces = sorted(pieces, key=lambda piece: -round(sum(piece.bounds)[Y], 3))
    nodes = [boxed(f"Piece_{i}", occluded(piece, REACH, floor)) for i, piece in enumerate(pieces)]
    for node in nodes:
        node.extras["size"] = np.maximum(node.extras["size"], THINNEST).tolist()
        place = node.matrix.translation
        below = [other for other in nodes if other.matrix.translation.y < place.y - 0.01]
        if below:
            node.extras["anchor"] = min(below, key=lambda other: (other.matrix.translation - place).length).name
        else:
            node.extras["isBase"] = True
    return nodes
