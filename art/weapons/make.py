from kit import gltf
from kit.bake import occluded
from kit.scene import Node
from kit.space import frame
from weapons import models

REACH = 0.12


def make():
    for name, (maker, muzzle) in models.WEAPONS.items():
        nodes = [Node("Weapon", occluded(maker(), REACH)), Node("Muzzle", matrix=frame(muzzle))]
        if name in models.LEFT_GRIPS:
            nodes.append(Node("GripLeft", matrix=models.LEFT_GRIPS[name]))
        gltf.write("weapons/" + name, nodes)

    projectiles = {"bullet": models.bullet(), "shell": models.shell(), "grenade": models.grenade(),
                   "axe": models.ranged_axe().turn(x=90).turn(z=90), "dagger": models.ranged_dagger().turn(x=90)}
    for name, shape in projectiles.items():
        middle = sum(shape.bounds) / 2
        gltf.write("projectiles/" + name, [Node("Projectile", occluded(shape.at(*-middle), REACH))])
