"""Finished parts with their occlusion baked, and whole figures made of them."""
from functools import lru_cache

from characters import combat, movement
from characters.armour import SETS
from characters.races import RACES
from characters.skeleton import GRIP, in_model, skinned
from kit.bake import occluded
from kit.shape import join
from weapons.models import WEAPONS

REACH = 0.16


@lru_cache
def race_parts(race):
    parts = RACES[race].parts()
    # Gear comes off, so only the body may leave its shade on other parts.
    return {name: occluded(part, REACH, None if name == "Body" else parts["Body"]) for name, part in parts.items()}


@lru_cache
def armour_parts(name):
    return {place: occluded(piece, REACH) for place, piece in SETS[name]().items()}


@lru_cache
def clips():
    return {clip.name: clip for clip in (*movement.clips(), *combat.clips())}


def figure(race, clip="Idle", moment=0.0, armour=None, weapon=None):
    """A character as it stands `moment` (0 to 1) of the way through a clip."""
    parts = dict(race_parts(race))
    if armour:
        parts.update(armour_parts(armour))
        del parts["Head"]
    frames = clips()[clip].frames
    pose = frames[round(moment * (len(frames) - 1))]
    shape = skinned(join(parts.values()), pose)
    return shape + WEAPONS[weapon][0]().placed(in_model(pose)["HandR"] @ GRIP) if weapon else shape
