from kit import gltf
from kit.bake import occluded
from kit.scene import Node, camera
from kit.solids import box, stack
from kit.studio import SHOWROOM
from menu import diorama
from menu.crates import CRATES, GOLD, PLUM


def make():
    gltf.write("menu/diorama", diorama.build().nodes())
    gltf.write("menu/pedestal", [Node("Pedestal", occluded(pedestal(), 0.2)), SHOWROOM.node(),
                                 camera("Camera_Preview", (0, 1.7, 5.8), (0, 1.03, 0), 28)])
    for name, maker in CRATES.items():
        crate = maker()
        view = camera("Camera_Preview", (1.7, 2.3, 4.6), (0, 1.0, 0), 32)
        gltf.write("menu/" + name, [*crate.nodes(), view, SHOWROOM.node()], clips=crate.clips())


def pedestal():
    levels = [(-0.24, 0.86), (-0.18, 0.86), (-0.16, 0.76), (-0.07, 0.76), (-0.06, 0.82), (-0.02, 0.82), (0, 0.78),
              (0, 0.7), (0, 0)]
    drum = stack(levels, 24, bands=[PLUM, "#5C4BA8", "#241B45", GOLD, GOLD, GOLD, "#8A7AD1", "#5C4BA8"],
                 caps=(False, False)).smooth(30)
    return drum + box(0.22, 0.045, 0.04).glow("#B58CFF").at(0, -0.115, 0.75).ringed(12)
