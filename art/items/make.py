from items import models
from kit import gltf
from kit.bake import occluded
from kit.scene import Node, boxed
from kit.space import frame

REACH = 0.2


def make():
    gltf.write("items/supply_crate",
               [Node("Crate", occluded(models.supply_crate(), REACH)), Node("Parachute", models.parachute())])
    for kind, shape in models.pickups().items():
        gltf.write("items/pickup_" + kind, [Node("Pickup", shape)])
    orb, rings, pad = models.teleport_orb()
    afloat = frame((0, 1.3, 0))
    gltf.write("items/teleport_orb", [Node("Orb", orb, afloat), Node("Rings", rings, afloat), Node("Pad", pad)])
    gltf.write("items/debris", [boxed(f"Chunk_{i}", chunk) for i, chunk in enumerate(models.debris())])
