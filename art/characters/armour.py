"""The four sets of armour. A helmet takes the place of the head, so each is closed and has a face of its own."""
from characters.body import LEATHER, OPEN, SOLE, belt, boot, cuirass, shoulder, sleeve
from characters.face import INK, Face, oval
from characters.skeleton import bind, both_sides, on
from kit.shape import join
from kit.solids import ball, box, cone, crystal, cylinder, hoop, plate, stack, tube
from kit.space import Z

KHAKI, CANVAS, DRAB, LENS = "#A8A05C", "#E3D3A3", "#5E6B3A", "#FFB02E"
STEEL, BRIGHT, COBALT, VISOR = "#9AAAC9", "#E2EAF7", "#33508F", "#4DE8FF"
CHAR, RUST, BONE, EMBER = "#38323F", "#C4532A", "#F5E8C8", "#FF7A2E"
PEARL, GOLD, NIGHT, STAR = "#F7F3FF", "#FFC53D", "#2A2266", "#8CFBFF"


def _shell(levels, bands, square=2.4, crease=50):
    return stack(levels, 10, square, bands, OPEN).smooth(crease)


def _visor(face, xs, lower, upper, lift=0.012):
    """A band across the face, from the heights of its left half."""

    def row(heights):
        half = list(zip(xs, heights))
        return [(-x, y) for x, y in half[:0:-1]] + half

    return face.band(row(lower), row(upper), lift)


def _spike(radius, length, colour=BONE):
    return cone(radius, length, 4).smooth(100).paint(colour)


def _gem(size, colour):
    return ball(size, 4, 2).flat().scale(1.2, 1.4, 0.7).glow(colour)


def _tassets(outline, face, edge):
    return on("ThighL", plate(outline, 0.045, 0.022, face, edge).turn(x=-16).at(0, 0.04, 0.115).turn(y=75))


def ranger():
    shell = _shell([(-0.02, 0.12), (0.05, 0.22), (0.17, 0.255), (0.33, 0.255), (0.32, 0.35, 0.36, 0.02),
                    (0.355, 0.34, 0.35, 0.02), (0.39, 0.27), (0.48, 0.22), (0.54, 0)],
                   [CANVAS, CANVAS, SOLE, DRAB, CANVAS, KHAKI, KHAKI, KHAKI])
    goggle = stack([(0, 0.1), (0.07, 0.095), (0.07, 0.07), (0.055, 0.07)], 8, bands=[LEATHER, GOLD, SOLE],
                   caps=OPEN).smooth(50)
    lens = stack([(0.055, 0.07), (0.075, 0)], 8, caps=OPEN).glow(LENS)
    snout = stack([(0, 0.085), (0.09, 0.07), (0.09, 0.05), (0.08, 0)], 6, bands=[DRAB, STEEL, INK], caps=OPEN)
    helmet = (shell + (goggle + lens).turn(x=90, y=16).at(0.105, 0.225, 0.205).paired()
              + snout.turn(x=105).at(0, 0.085, 0.21))

    pack = (box(0.4, 0.36, 0.17, 0.04).paint(DRAB).at(0, 1.0, -0.24)
            + cylinder(0.085, 0.56, 7).paint(CANVAS).turn(z=90).at(0.28, 0.77, -0.26)
            + tube([(-0.17, 1.15, -0.3), (-0.24, 1.72, -0.38)], 0.012, 3).paint(SOLE)
            + _gem(0.028, LENS).at(-0.24, 1.73, -0.38))
    pouches = box(0.11, 0.12, 0.06).paint(LEATHER).at(0.11, 1.03, 0.215).paired()
    torso = join([
        cuirass([(0.86, 0.225, 0.175), (0.99, 0.26, 0.2), (1.17, 0.28, 0.205), (1.26, 0.17, 0.14)],
                [DRAB, KHAKI, KHAKI]),
        bind(pack + pouches, "Chest"),
        belt(LEATHER, STEEL),
        both_sides(on("UpperArmL", shoulder(0.135, KHAKI, CANVAS))),
    ])

    cuff = sleeve("ForearmL", [(-0.27, 0.06), (-0.26, 0.095), (-0.12, 0.11), (-0.05, 0.135), (-0.06, 0.06)],
                  [SOLE, KHAKI, CANVAS, SOLE])
    dial = on("ForearmL", (cylinder(0.055, 0.04, 6).paint(SOLE)
                           + cone(0.04, 0.012, 6).glow(LENS).at(y=0.04)).turn(z=-90).at(0.09, -0.19))
    glove = on("HandL", box(0.168, 0.13, 0.193, 0.035).paint(LEATHER).at(y=-0.055))

    gaiter = sleeve("ShinL", [(-0.26, 0.095), (-0.17, 0.125), (-0.06, 0.125), (-0.05, 0.08)], [CANVAS, KHAKI, SOLE])
    pads = (on("ShinL", ball(0.085, 6, 3).scale(1.1, 1.1, 0.7).paint(DRAB).at(z=0.08))
            + on("ThighL", box(0.08, 0.16, 0.15, 0.02).paint(KHAKI).at(0.125, -0.13)))
    return _set(helmet, torso, cuff + dial + glove, on("FootL", boot(LEATHER, DRAB, 1.05)) + gaiter + pads)


def bulwark():
    shell = _shell([(0, 0.14), (-0.01, 0.29), (0.05, 0.275), (0.2, 0.285, 0.28), (0.34, 0.28), (0.35, 0.3), (0.4, 0.29),
                    (0.48, 0.21), (0.53, 0)], [SOLE, COBALT, STEEL, STEEL, SOLE, BRIGHT, STEEL, STEEL], 2.8, 40)
    face, xs = Face(shell), (0, 0.06, 0.13, 0.21)
    helmet = join([
        shell,
        _visor(face, xs, (0.18, 0.2, 0.215, 0.23), (0.315, 0.32, 0.325, 0.33)).paint(INK),
        _visor(face, xs[:3] + (0.19,), (0.225, 0.235, 0.245, 0.26), (0.275, 0.285, 0.29, 0.3), 0.022).glow(VISOR),
        plate([(0, -0.04), (0.13, 0.03), (0.15, 0.17), (0, 0.13), (-0.15, 0.17), (-0.13, 0.03)], 0.07, 0.03, BRIGHT,
              STEEL).at(z=0.285),
        *(box(0.018, 0.075, 0.01).paint(INK).at(x, 0.06, 0.32) for x in (-0.055, 0, 0.055)),
        stack([(0, 0.11), (0.05, 0.09), (0.06, 0)], 6, bands=[COBALT, GOLD],
              caps=OPEN).turn(z=-90).at(0.27, 0.15).paired(),
    ])

    pauldron = shoulder(0.215, STEEL, GOLD).at(0.03, 0.02) + plate(
        [(-0.16, 0), (0.16, 0), (0.11, 0.13), (-0.11, 0.13)], 0.04, 0, COBALT).turn(y=90).turn(z=-30).at(0.05, 0.13)
    vents = stack([(0.9, 0.05), (0.96, 0.08), (1.2, 0.08), (1.24, 0)], 6,
                  bands=[GOLD, COBALT, BRIGHT]).smooth(70).at(0.14, 0, -0.26)
    torso = join([
        cuirass([(0.86, 0.23, 0.18), (0.96, 0.25, 0.2), (0.96, 0.28, 0.23), (1.1, 0.31, 0.255), (1.21, 0.29, 0.22),
                 (1.27, 0.17, 0.14)], [COBALT, SOLE, STEEL, BRIGHT, STEEL]),
        bind(_gem(0.055, VISOR).at(0, 1.03, 0.245) + vents.paired(), "Chest"),
        belt(SOLE, GOLD),
        both_sides(on("UpperArmL", pauldron)),
    ])

    shield = plate([(0, -0.33), (0.12, -0.22), (0.13, -0.02), (0, 0.05), (-0.13, -0.02), (-0.12, -0.22)], 0.05, 0.03,
                   COBALT, GOLD)
    hand = (sleeve("ForearmL", [(-0.27, 0.06), (-0.26, 0.11), (-0.06, 0.13), (-0.05, 0.06)], [SOLE, STEEL, BRIGHT])
            + on("ForearmL", (shield + _gem(0.035, VISOR).at(0, -0.13, 0.025)).turn(y=90).at(x=0.135))
            + on("HandL", box(0.2, 0.215, 0.235, 0.045).paint(STEEL).at(y=-0.09)))

    leg = (on("FootL", boot(STEEL, BRIGHT, 1.22))
           + sleeve("ShinL", [(-0.28, 0.135), (-0.22, 0.115), (-0.05, 0.14), (-0.04, 0.08)], [GOLD, STEEL, SOLE])
           + on("ShinL", plate([(0, -0.12), (0.1, -0.03), (0.07, 0.11), (-0.07, 0.11), (-0.1, -0.03)], 0.07, 0.03,
                               COBALT, BRIGHT).at(z=0.125))
           + _tassets([(-0.12, 0), (-0.13, -0.22), (0.13, -0.22), (0.12, 0)], STEEL, GOLD))
    return _set(helmet, torso, hand, leg)


def raider():
    shell = _shell([(0.02, 0.12), (0.08, 0.21, 0.23, 0.02), (0.2, 0.275, 0.26), (0.35, 0.28, 0.265), (0.46, 0.22),
                    (0.52, 0)], [BONE] * 5, 2.5, 35)
    shell = shell.tint(CHAR, (shell.centres[:, Z] < 0.03) * 1.0)
    face = Face(shell)
    jaw = _shell([(-0.04, 0.14, 0.15, 0.04), (0, 0.25, 0.26, 0.04), (0.09, 0.29, 0.29, 0.03), (0.09, 0.2)],
                 [CHAR, RUST, SOLE], 2.6, 35)
    helmet = join([
        join(_spike(0.06, 0.16, RUST).at(y=0.24).turn(x=pitch).at(y=0.25) for pitch in (-35, -68, -100)),
        shell,
        jaw,
        face.patch([(0.04, 0.24), (0.11, 0.19), (0.2, 0.22), (0.22, 0.35), (0.12, 0.32)]).paint(INK).paired(),
        face.patch(oval(0.125, 0.255, 0.035, 0.03, 6), 0.025).glow(EMBER).paired(),
        face.patch([(-0.03, 0.15), (0.03, 0.15), (0, 0.215)]).paint(INK),
        face.band([(-0.035, 0.33), (0.035, 0.33)], [(-0.05, 0.44), (0.05, 0.44)], 0.016).paint(RUST),
        *(_spike(0.036, length).turn(x=8).at(x, 0.085, z).paired()
          for x, z, length in ((0.055, 0.295, 0.07), (0.14, 0.27, 0.085))),
        tube([(0.22, 0.04, 0.15), (0.34, 0.06, 0.27), (0.36, 0.18, 0.37), (0.31, 0.3, 0.39)], [0.055, 0.05, 0.035, 0],
             5, caps=OPEN).paint(BONE).paired(),
    ])

    spikes = join(_spike(0.055, length).at(y=0.12).turn(x=pitch, z=-35)
                  for pitch, length in ((-42, 0.16), (0, 0.25), (42, 0.16)))
    fur = join(_spike(0.08, 0.2, "#6B5648").turn(x=62).at(0, 1.2, 0.17).turn(y=yaw) for yaw in range(105, 256, 30))
    ribs = join(tube([(0.02, y, 0.215), (0.14, y + 0.02, 0.21), (0.24, y + 0.06, 0.15)], [0.026, 0.024, 0.01], 3,
                     caps=OPEN) for y in (0.96, 1.04))
    torso = join([
        cuirass([(0.86, 0.225, 0.175), (0.99, 0.26, 0.2), (1.17, 0.285, 0.21), (1.26, 0.17, 0.14)], [RUST, CHAR, CHAR]),
        bind(fur + ribs.paint(BONE).paired(), "Chest"),
        belt(CHAR, BONE),
        both_sides(on("UpperArmL", shoulder(0.175, CHAR, RUST) + spikes)),
    ])

    claws = join(tube([(0.08, -0.08, z), (0.105, -0.22, z), (0.05, -0.36, z)], [0.03, 0.026, 0], 3, caps=OPEN)
                 for z in (-0.06, 0, 0.06))
    hand = (sleeve("ForearmL", [(-0.27, 0.06), (-0.26, 0.1), (-0.12, 0.11), (-0.04, 0.145), (-0.06, 0.06)],
                   [RUST, CHAR, "#6B5648", SOLE])
            + on("ForearmL", join(_spike(0.042, 0.15).turn(z=-65).at(0.085, y) for y in (-0.22, -0.13)))
            + on("HandL", box(0.17, 0.15, 0.195, 0.035).paint(RUST).at(y=-0.06) + claws.paint(BONE)))

    leg = (on("FootL",
              boot(CHAR, RUST, 1.1) + join(_spike(0.04, 0.12).turn(x=85).at(x, -0.06, 0.23) for x in (-0.055, 0.055)))
           + sleeve("ShinL", [(-0.27, 0.095), (-0.16, 0.11), (-0.13, 0.15), (-0.04, 0.13), (-0.04, 0.08)],
                    [CHAR, "#6B5648", "#6B5648", SOLE]) + on("ShinL", _spike(0.07, 0.2).turn(x=60).at(0, -0.02, 0.07))
           + _tassets([(-0.12, 0), (-0.14, -0.26), (-0.04, -0.19), (0.03, -0.3), (0.13, -0.2), (0.12, 0)], RUST, CHAR))
    return _set(helmet, torso, hand, leg)


def astral():
    shell = _shell([(-0.04, 0.05, 0.08, 0.12), (0.05, 0.2, 0.21, 0.04), (0.19, 0.27, 0.265), (0.34, 0.275, 0.27),
                    (0.46, 0.21, 0.22), (0.53, 0)], [PEARL] * 5, 2.2, 60)
    face, xs = Face(shell), (0, 0.08, 0.15, 0.22)
    wing = plate([(0, 0), (0.12, -0.02), (0.27, 0.08), (0.2, 0.1), (0.36, 0.24), (0.24, 0.22), (0.34, 0.42),
                  (0.06, 0.2)], 0.035, 0.014, PEARL, GOLD)
    helmet = join([
        shell,
        _visor(face, xs, (0.05, 0.13, 0.185, 0.24), (0.33, 0.35, 0.37, 0.38), 0.022).paint(GOLD),
        _visor(face, xs[:3] + (0.2,), (0.09, 0.16, 0.21, 0.26), (0.29, 0.32, 0.34, 0.35), 0.032).paint(NIGHT),
        face.patch([(0.05, 0.235), (0.12, 0.235), (0.165, 0.3), (0.07, 0.275)], 0.04).glow(STAR).paired(),
        tube([(0, 0.53, 0), (0, 0.46, -0.21), (0, 0.33, -0.275), (0, 0.18, -0.27), (0, 0.04, -0.18)], 0.04,
             4).paint(GOLD),
        _gem(0.045, STAR).at(0, 0.39, 0.26),
        wing.turn(y=62).at(0.25, 0.12, 0.05).paired(),
    ])

    fin = plate([(0, 0), (0.2, -0.03), (0.36, 0.13), (0.12, 0.1)], 0.05, 0.02, PEARL, GOLD)
    rays = join(crystal(0.04, length, 4).glow(STAR).at(y=0.24).turn(z=roll)
                for roll, length in ((-48, 0.5), (-78, 0.42), (-110, 0.3)))
    wings = (hoop(0.19, 0.028, 10, 3).paint(GOLD).turn(x=90) + rays.paired()).at(0, 1.1, -0.29)
    torso = join([
        cuirass([(0.86, 0.22, 0.17), (0.96, 0.235, 0.185), (1.0, 0.265, 0.21), (1.16, 0.29, 0.225), (1.26, 0.17, 0.14)],
                [NIGHT, GOLD, PEARL, PEARL]),
        bind(wings + _gem(0.055, STAR).at(0, 1.02, 0.215), "Chest"),
        belt(GOLD, PEARL),
        both_sides(on("UpperArmL", ball(0.14, 6, 3).paint(PEARL).at(0.02, 0.02) + fin.turn(z=-22).at(0, 0.09))),
    ])

    hand = (sleeve("ForearmL", [(-0.27, 0.06), (-0.26, 0.09), (-0.22, 0.09), (-0.07, 0.12), (-0.07, 0.06)],
                   [GOLD, GOLD, PEARL, NIGHT])
            + on("ForearmL", fin.scale(0.9).turn(z=48).at(0.08, -0.24) + hoop(0.15, 0.014, 8, 3).glow(STAR).at(y=-0.2))
            + on("HandL", box(0.178, 0.215, 0.203, 0.044).paint(NIGHT).at(y=-0.085)))

    leg = (on("FootL", boot(PEARL, GOLD) + fin.scale(0.8).turn(z=22, y=65).at(0.085, 0, 0))
           + sleeve("ShinL", [(-0.27, 0.09), (-0.1, 0.115), (-0.03, 0.125), (-0.03, 0.08)], [PEARL, GOLD, NIGHT])
           + on("ShinL", plate([(0, -0.14), (0.08, 0), (0, 0.17), (-0.08, 0)], 0.06, 0.025, PEARL, GOLD).at(z=0.115)
                + _gem(0.028, STAR).at(z=0.15))
           + _tassets([(-0.11, 0), (-0.1, -0.2), (0, -0.36), (0.1, -0.2), (0.11, 0)], NIGHT, GOLD))
    return _set(helmet, torso, hand, leg)


def _set(helmet, torso, left_hand, left_leg):
    return {"Helmet": on("Skull", helmet), "Torso": torso, "Hands": both_sides(left_hand), "Legs": both_sides(left_leg)}


SETS = {"ranger": ranger, "bulwark": bulwark, "raider": raider, "astral": astral}
