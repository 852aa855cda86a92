from kit import gltf
from maps import frozen, jungle, survey, urban, whitebox


def make():
    for name, layout in {"jungle": jungle, "frozen": frozen, "urban": urban, "whitebox": whitebox}.items():
        world = layout.build()
        survey.check(world)
        gltf.write("maps/" + name, world.nodes() + world.colliders())
