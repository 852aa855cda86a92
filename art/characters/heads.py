"""Each race's head and crest, in the skull's frame. A crest begins inside the skull, so it also suits a helmet."""
import numpy as np

from characters.face import INK, WHITE, Face, oval
from kit.colour import ease, mix
from kit.shape import join
from kit.solids import ball, cone, crystal, leaf, loft, plate, polygon, ring, stack, tube
from kit.space import X, Y, Z, rounded

IVORY = "#FFF1D0"


def _muzzled(head, colour, height):
    """Paler round the mouth, below `height`."""
    return head.tint(colour,
                     ease(head.points[..., Y], height + 0.04, height - 0.06) * ease(head.points[..., Z], -0.02, 0.14))


def altans(race):
    head = stack([(-0.02, 0.1, 0.1, 0.03), (0.04, 0.2, 0.19, 0.03), (0.14, 0.265, 0.24, 0.02), (0.27, 0.26, 0.25),
                  (0.39, 0.22, 0.225, -0.01), (0.47, 0.14, 0.16, -0.02), (0.5, 0.04, 0.06, -0.02)], 12, 2.3).smooth()
    face = Face(head)
    beak = tube([(0, 0.185, 0.2), (0, 0.18, 0.31), (0, 0.14, 0.39), (0, 0.065, 0.41)], [0.075, 0.066, 0.04, 0], 6, 1.15)
    jaw = tube([(0, 0.1, 0.2), (0, 0.085, 0.29), (0, 0.085, 0.35)], [0.05, 0.04, 0], 4, 1.6)
    ruff = join(tube([(0.2, y, 0.05), (0.29, y + rise * 0.3, -0.04), (0.36, y + rise, -0.16)], [0.06, 0.055, 0], 4, 0.5)
                for y, rise in ((0.1, -0.04), (0.19, 0.06)))
    return join([
        _muzzled(head.paint(race.skin), race.pale, 0.2),
        face.eyes([(0.06, 0.225), (0.11, 0.205), (0.165, 0.215), (0.195, 0.26), (0.19, 0.325), (0.13, 0.32),
                   (0.07, 0.29)], "#19B5C9"),
        face.ridge([(0.045, 0.305), (0.13, 0.345), (0.215, 0.365)], [0.02, 0.03, 0.006]).paint("#B5441C").paired(),
        beak.fade("#59405A", "#2C2338", Z),
        jaw.paint("#2C2338"),
        ruff.fade(race.pale, "#F2701F", X).paired(),
    ])


def altans_crest(race):

    def plume(pitch, length):
        outline = [(-0.05, 0.14), (0.05, 0.14), (0.1, length * 0.58), (0.05, length * 0.85), (-0.1, length),
                   (-0.085, length * 0.6)]
        blade = plate(outline, 0.1, 0.04)
        height = blade.points[..., Y] / length
        return blade.paint(mix(mix(race.skin, "#F2571F", ease(height, 0.3, 0.6)), "#FFE066",
                               ease(height, 0.7, 1))).turn(y=-90).turn(x=pitch)

    def side_plume(pitch, length):
        return plume(pitch, length).turn(z=-26).paired()

    return (join(plume(pitch, length)
                 for pitch, length in ((22, 0.52), (-4, 0.7), (-32, 0.66), (-62, 0.56), (-92, 0.46)))
            + side_plume(-24, 0.52)).at(y=0.25)


def elgem(race):
    head = stack([(-0.03, 0.11, 0.1, 0.07), (0.05, 0.21, 0.2, 0.04), (0.19, 0.28, 0.25, 0.01), (0.34, 0.27, 0.25),
                  (0.45, 0.22, 0.21, -0.01), (0.5, 0.12, 0.12, -0.01)], 10, 2.5).smooth(24)
    face = Face(head)
    socket = [(0.04, 0.23), (0.1, 0.185), (0.19, 0.2), (0.225, 0.32), (0.05, 0.31)]
    eye = [(0.07, 0.24), (0.11, 0.213), (0.17, 0.224), (0.195, 0.29), (0.075, 0.278)]
    return join([
        _muzzled(head.paint(race.skin), race.pale, 0.1).mottled(0.12, 0.15),
        face.patch(socket, 0.01).paint("#0B3340").paired(),
        face.patch(eye, 0.02).glow(race.glow).paired(),
        face.ridge([(0.02, 0.305), (0.13, 0.335), (0.245, 0.35)], [0.036, 0.046, 0.03]).flat().paint("#0E6E7A")
            .paired(),
        face.ridge([(0, 0.3), (0, 0.2), (0, 0.155)], [0.025, 0.05, 0.036], 0).flat().paint(race.skin),
        face.band([(-0.085, 0.088), (-0.04, 0.07), (0.04, 0.07), (0.085, 0.088)],
                  [(-0.09, 0.098), (-0.04, 0.09), (0.04, 0.09), (0.09, 0.098)], 0.008).paint("#0B3340"),
        ball(0.04, 4, 2).flat().scale(1, 1.5, 0.7).glow(race.glow).at(0, 0.405, 0.225),
        gem(0.05, 0.17).turn(z=-70).at(0.24, 0.22, -0.02).paired(),
        join(gem(0.07, length).turn(x=-55).at(0, y, -0.18) for y, length in ((0.28, 0.26), (0.17, 0.22), (0.07, 0.16))),
    ])


def gem(radius, height):
    shard = crystal(radius, height).fade("#27C4E0", "#E4FFFF")
    return shard.tint("#8C7BFF", ease(shard.facings[:, X], 0.1, 1) * 0.5)


def elgem_crest(race):
    heights = {0: 0.38, 48: 0.27, 98: 0.4, 152: 0.3}
    shards = [gem(0.07, height).turn(x=20).at(0, 0.4, 0.155).turn(y=yaw) for yaw, height in heights.items()]
    return shards[0] + join(shards[1:]).paired() + crystal(0.075, 0.46).glow(race.glow).at(y=0.44)


def khaured(race):
    head = stack([(-0.03, 0.15, 0.13, 0.06), (0.02, 0.245, 0.22, 0.05), (0.13, 0.285, 0.26, 0.03), (0.25, 0.265, 0.24),
                  (0.38, 0.235, 0.225), (0.46, 0.16, 0.17, -0.01), (0.49, 0.05, 0.06, -0.01)], 12, 2.6).smooth()
    face = Face(head)
    mouth = [(-0.16, 0.115), (-0.08, 0.085), (0, 0.08), (0.08, 0.085), (0.16, 0.115)]
    return join([
        _muzzled(head.paint(race.skin), race.pale, 0.08),
        face.eyes([(0.055, 0.24), (0.1, 0.215), (0.16, 0.222), (0.19, 0.26), (0.19, 0.315), (0.12, 0.3)], "#D9480F",
                  "#FFE14D", 0.026),
        face.ridge([(0.03, 0.275), (0.12, 0.325), (0.225, 0.355)], [0.026, 0.04, 0.022],
                   0.02).paint("#4A1220").paired(),
        ball(0.05, 6, 3).scale(1.35, 0.8, 1).paint("#A01E32").at(0, 0.19, 0.275),
        face.band([(x, y - 0.045 + abs(x) * 0.2) for x, y in mouth], [(x, y + 0.014) for x, y in mouth],
                  0.008).paint(INK),
        face.band([(x * 0.6, 0.066) for x, _ in mouth], [(x * 0.6, 0.09) for x, _ in mouth], 0.015).paint(WHITE),
        tube([(0.125, 0.06, 0.265), (0.145, 0.12, 0.305), (0.15, 0.2, 0.3)], [0.034, 0.028, 0],
             5).paint(IVORY).paired(),
        tube([(0.24, 0.2, 0), (0.33, 0.22, -0.04), (0.42, 0.28, -0.1)], [0.06, 0.055, 0], 4).paint(race.skin).paired(),
        join(cone(0.095, 0.2, 4).scale(0.7, 1, 1.2).paint("#4A1220").at(y=0.2).turn(x=pitch).at(y=0.25)
             for pitch in (12, -20, -52, -84, -116)),
    ])


def khaured_crest(race):
    path = rounded([(0.14, 0.36, 0.08), (0.33, 0.45, 0.09), (0.43, 0.58, -0.08), (0.4, 0.64, -0.28),
                    (0.35, 0.84, -0.36)])
    bands = ["#4A1220", "#D9B98A", IVORY, "#E8CFA4", IVORY, IVORY, "#FFFFFF"]
    return tube(path, [0.1, 0.092, 0.072, 0.048, 0], 7, bands=bands, caps=(False, False)).paired()


def lopati(race):
    head = stack([(-0.01, 0.1, 0.1, 0.03), (0.04, 0.21, 0.19, 0.025), (0.14, 0.28, 0.245, 0.015), (0.27, 0.28, 0.25),
                  (0.39, 0.23, 0.22), (0.47, 0.14, 0.145), (0.5, 0.04, 0.04)], 12, 2.2).smooth()
    face = Face(head)
    smile = [(-0.075, 0.118), (-0.035, 0.098), (0.035, 0.098), (0.075, 0.118)]
    fringe = join(leaf(0.31, 0.17, "#3E9A3A", "#1E6B34", 2, 66, (0.4, 1, 0.8, 0), -0.35).at(y=0.53).turn(y=yaw)
                  for yaw in (8, 62, -52, 120, -115, 180))
    nape = join(leaf(0.36, 0.2, "#3E9A3A", "#1E6B34", -42, 55, (0.6, 1, 0.8, 0), -0.35).at(0, 0.48, 0.17).turn(y=yaw)
                for yaw in (145, 180, 215))
    return join([
        _muzzled(head.paint(race.skin), race.pale, 0.17),
        face.eyes(oval(0.128, 0.245, 0.07, 0.078), "#E08A1E", pupil=0.048),
        face.band([(x, y - 0.045 + abs(x) * 0.55) for x, y in smile], smile, 0.008).paint("#5A1F24"),
        face.patch(oval(0.185, 0.125, 0.036, 0.02, 6), 0.008).paint("#F5A86B").paired(),
        ball(0.026, 5, 3).scale(1.3, 0.9, 1).paint("#4C9A35").at(0, 0.165, 0.265),
        fringe,
        nape,
    ])


def lopati_crest(race):
    ear = leaf(0.68, 0.27, "#D8F27A", "#2F9140", 8, 34, (0.3, 0.85, 1, 0.85, 0.5, 0), 0.45)
    ear = ear + ear.inside_out().at(y=-0.004).fade(race.skin, "#2F9140", Z)
    ear = ear.turn(z=90).turn(x=-32, y=102).at(0.21, 0.25, 0)
    shoot = leaf(0.2, 0.13, "#D8F27A", race.skin, 50, 70, (0.2, 1, 0.8, 0)).two_sided().turn(y=90).at(0, 0.66, 0.02)
    return (ear.paired() + shoot.paired()
            + tube([(0, 0.45, 0), (0, 0.58, -0.01), (0, 0.67, 0.02)], 0.018, 4).paint("#2F9140"))


def oneros(race):

    def arch(z, half_width, half_height, y=0.24, peak=0.0):
        """An upright ring, its top drawn up and forward by `peak`."""
        x, _, down = ring(0, half_width, half_height, sides=12, square=2.2).T
        top = ease(-down / half_height, 0.3, 1)
        return np.stack([x * (1 - top * peak * 5), y - down + top * peak, z + top * peak * 1.2], 1)

    rings = [arch(-0.29, 0.08, 0.08, 0.3), arch(-0.2, 0.22, 0.21, 0.26), arch(-0.04, 0.3, 0.275),
             arch(0.13, 0.305, 0.28, peak=0.03), arch(0.24, 0.275, 0.255, peak=0.06),
             arch(0.275, 0.25, 0.232, peak=0.07), arch(0.26, 0.222, 0.205, peak=0.06),
             arch(0.14, 0.21, 0.195, peak=0.03)]
    hood = loft(rings, [race.skin] * 4 + [race.trim, race.trim, "#24103F"], (True, False)).smooth(50)
    eye = ball(0.115, 10, 6).scale(1.15, 1, 0.8).at(0, 0.24, 0.15)
    face = Face(eye)
    return join([
        hood,
        polygon(rings[-1]).paint("#120822"),
        eye.glow(race.glow),
        face.patch(oval(0, 0.24, 0.062, 0.068, 10), 0.006).glow("#FFFFFF"),
        face.patch([(0, 0.175), (0.024, 0.24), (0, 0.305), (-0.024, 0.24)], 0.014).paint("#120822"),
        face.band([(-0.125, 0.27), (-0.06, 0.295), (0, 0.3), (0.06, 0.295), (0.125, 0.27)],
                  [(-0.12, 0.3), (-0.06, 0.345), (0, 0.355), (0.06, 0.345), (0.12, 0.3)], 0.022).paint("#24103F"),
    ])


def oneros_crest(race):
    path = rounded([(0, 0.36, -0.04), (0, 0.6, -0.14), (0, 0.76, -0.3), (0, 0.66, -0.5), (0, 0.5, -0.52)])
    bands = [race.skin] * 4 + [race.trim, race.skin, race.skin]
    return (tube(path, [0.19, 0.125, 0.08, 0.045, 0.014], 8, bands=bands, caps=(False, False))
            + ball(0.055, 4, 2).flat().scale(1, 1.5, 1).glow(race.glow).at(0, 0.43, -0.52))
