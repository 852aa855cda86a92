"""The body that the races share, their scarf, and the gear they wear when they have no armour."""
from characters.skeleton import FOREARM, REST, SHIN, THIGH, UPPER_ARM, bind, blend, both_sides, on, on_trunk
from kit.shape import join
from kit.solids import ball, box, loft, plate, ring, stack, tube

LEATHER, SOLE, BUCKLE = "#7A4A2E", "#2E2837", "#F0B63F"
OPEN = (False, False)


def body(race):
    trunk = stack([(0.64, 0.1, 0.08), (0.72, 0.215, 0.155), (0.87, 0.2, 0.15), (1.02, 0.235, 0.17), (1.18, 0.26, 0.17),
                   (1.27, 0.12, 0.1), (1.36, 0.1, 0.09)], 8, 2.6, [race.cloth] * 5 + [race.skin], (True, False))
    arm = _limb([(-UPPER_ARM - FOREARM, 0.06), (-UPPER_ARM - 0.07, 0.076), (-UPPER_ARM + 0.05, 0.07), (-0.08, 0.098),
                 (0.03, 0.09), (0.08, 0.03)], "UpperArmL", "ForearmL", UPPER_ARM).paint(race.skin)
    leg = _limb([(-THIGH - SHIN + 0.1, 0.07), (-THIGH - 0.06, 0.088), (-THIGH + 0.06, 0.1), (-0.06, 0.125),
                 (0.05, 0.09)], "ThighL", "ShinL", THIGH).paint(race.cloth)
    return on_trunk(trunk.smooth(70)) + both_sides(arm + leg + on("HandL", _fist().paint(race.skin)))


def _limb(levels, upper, lower, joint):
    limb = stack(levels, 6, caps=(False, True)).smooth(80)
    return blend(limb, lower, upper, -joint - 0.08, -joint + 0.08).placed(REST[upper])


def _fist():
    thumb = tube([(-0.02, -0.03, 0.06), (-0.055, -0.08, 0.105), (-0.075, -0.135, 0.085)], [0.042, 0.04, 0.03], 4,
                 caps=(False, True))
    return box(0.158, 0.19, 0.183, 0.042).at(y=-0.087) + thumb.scale(1.08)


def scarf():
    wrap = stack([(1.2, 0.19, 0.185), (1.255, 0.235, 0.22), (1.32, 0.2, 0.19), (1.335, 0.1)], 8, caps=OPEN).smooth(80)
    bib = plate([(-0.15, 1.25), (0, 1.08), (0.15, 1.25)], 0.04).at(y=-1.25).turn(x=-16).at(0, 1.25, 0.185)
    tail = tube([(0, 0, 0), (0, -0.1, -0.09), (0, -0.27, -0.13), (0, -0.44, -0.15), (0, -0.52, -0.16)],
                [0.016, 0.02, 0.024, 0.024, 0], 4, 4.5)
    tails = tail.turn(z=12) + tail.scale(0.8).turn(z=-20).at(z=-0.02) + ball(0.062, 5, 3).at(z=-0.02)
    return (bind(wrap + bib, "Chest") + on("Cape", tails)).made_of("Team")


def cuirass(levels, bands, crease=40):
    """A shell round the trunk, from levels of (y, half width, half depth)."""
    return on_trunk(stack(levels, 8, 2.8, bands, OPEN).smooth(crease))


def belt(colour, buckle):
    return bind(stack([(0.78, 0.235, 0.18), (0.87, 0.228, 0.175)], 8, 2.8, [colour], OPEN).smooth() + plate(
        [(-0.06, 0.765), (0.06, 0.765), (0.075, 0.885), (-0.075, 0.885)], 0.05, 0.018, buckle).at(z=0.17), "Hips")


def sleeve(bone, levels, bands, sides=6, crease=70):
    """Round a limb, from levels of (y, radius) in the bone's frame."""
    return on(bone, stack(levels, sides, bands=bands, caps=OPEN).smooth(crease))


def shoulder(radius, colour, rim):
    """A dome over the left shoulder, in the upper arm's frame."""
    levels = [(-0.5, 0.6), (-0.55, 1.0), (-0.28, 1.05), (0.3, 0.9), (0.68, 0.52), (0.8, 0)]
    return (stack(levels, 7, bands=[SOLE, rim, colour, colour, colour], caps=OPEN).smooth(60).scale(radius).turn(z=-14)
            .at(x=0.015))


def boot(colour, toe, size=1.0):
    """In the foot's frame."""
    levels = [(-0.12, 0.105, 0.18, 0.06), (-0.08, 0.11, 0.185, 0.06), (-0.01, 0.1, 0.165, 0.055), (0.03, 0.085, 0.1, 0),
              (0.1, 0.08, 0.085)]
    rings = [ring(*level, square=3) for level in levels]
    return loft(rings, [SOLE, toe, colour, colour], (True, False)).smooth(55).scale(size, 1, size)


def vest(race):
    shell = cuirass([(0.94, 0.2, 0.15), (0.95, 0.245, 0.19), (0.99, 0.255, 0.2), (1.17, 0.275, 0.205),
                     (1.26, 0.17, 0.14)], [SOLE, race.trim, race.coat, race.coat])
    badge = ball(0.05, 4, 2).flat().scale(1.2, 1.2, 0.6).glow(race.glow).at(0.14, 1.08, 0.195)
    pack = box(0.3, 0.26, 0.12, 0.035).paint(LEATHER).at(0, 1.03, -0.22)
    return join([
        shell,
        bind(badge + pack, "Chest"),
        belt(LEATHER, BUCKLE),
        on("UpperArmL", shoulder(0.135, race.coat, race.trim)),
    ])


def wristbands(race):
    return both_sides(sleeve("ForearmL", [(-0.27, 0.05), (-0.265, 0.088), (-0.15, 0.098), (-0.11, 0.112),
                                          (-0.11, 0.06)], [SOLE, LEATHER, race.trim, SOLE]))


def boots(race):
    shaft = sleeve("ShinL", [(-0.26, 0.092), (-0.15, 0.105), (-0.15, 0.122), (-0.08, 0.13), (-0.08, 0.07)],
                   [LEATHER, SOLE, race.trim, SOLE])
    return both_sides(on("FootL", boot(LEATHER, LEATHER)) + shaft) + bind(race.skirt(race), "Hips")
