from characters import wardrobe
from characters.armour import SETS
from characters.races import RACES
from characters.skeleton import REST, bone_nodes
from kit import gltf
from kit.scene import Node


def make():
    gltf.write("characters/skeleton", [bone_nodes()], REST, wardrobe.clips().values())
    for race in RACES:
        _write_skinned("characters/" + race, wardrobe.race_parts(race))
    for name in SETS:
        _write_skinned("armour/" + name, wardrobe.armour_parts(name))


def _write_skinned(path, parts):
    gltf.write(path, [bone_nodes(), *(Node(name, part, skinned=True) for name, part in parts.items())], REST)
