"""Checks that a map can be played: every mark for a character can be walked to without a jump."""
from collections import defaultdict

from mathutils import Vector

from kit.shape import join
from kit.solids import block

CELL, STEP, RADIUS = 0.25, 0.3, 0.4  # metres
STEEPEST = 0.7  # the least upward part of a floor's normal
PROP = (1.3, 1.5, 1.3)  # about the room that one takes
WALKED_TO = ("Spawn", "CratePoint", "TeleportOrb")


def check(world):
    marks = [node for node in world.marks if node.name.startswith(WALKED_TO)]
    props = [block(*PROP).placed(node.matrix) for node in world.marks if node.name.startswith("Prop")]
    reached = _flood(join(world.solids() + props).tree(), marks[0].matrix.translation)
    cut_off = [node.name for node in marks
               if not _holds(reached, _cell(node.matrix.translation), node.matrix.translation.y)]
    if cut_off:
        raise ValueError("cannot walk to " + ", ".join(cut_off))


def _cell(point):
    return round(point.x / CELL), round(point.z / CELL)


def _holds(reached, cell, y):
    return any(abs(height - y) < 2 * STEP for height in reached[cell])


def _flood(solids, start):
    """The heights at which each cell can be stood on."""
    reached, frontier = defaultdict(list), [(_cell(start), start.y)]
    while frontier:
        (column, row), y = frontier.pop()
        for cell in ((column + 1, row), (column - 1, row), (column, row + 1), (column, row - 1)):
            if not _holds(reached, cell, y) and (height := _footing(solids, cell, y)) is not None:
                reached[cell].append(height)
                frontier.append((cell, height))
    return reached


def _footing(solids, cell, y):
    point, normal, *_ = solids.ray_cast((cell[0] * CELL, y + STEP, cell[1] * CELL), (0, -1, 0), 2 * STEP)
    if point is None or normal.y < STEEPEST:
        return None
    blocked = any(solids.find_nearest(point + Vector((0, height, 0)), RADIUS)[0] for height in (STEP + RADIUS, 1.4))
    return None if blocked else point.y
