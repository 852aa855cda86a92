from kit import gltf
from maps import frozen, jungle, urban, whitebox


def make():
    for name, layout in {"jungle": jungle, "frozen": frozen, "urban": urban, "whitebox": whitebox}.items():
        world = layout.build()
        gltf.write("maps/" + name, world.nodes() + world.colliders())
