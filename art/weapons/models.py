"""The weapons, each held at the origin, and what they send flying."""
from kit.shape import join
from kit.solids import ball, box, cone, crystal, hoop, plate, stack
from kit.space import frame

IRON, STEEL, EDGE = "#39405A", "#93A3C2", "#F2F7FF"
SHELL, ORANGE, BRASS = "#EDE6D6", "#F27A2B", "#F0B63F"
WOOD, LEATHER, OLIVE = "#9A5F35", "#53322B", "#6C9440"
CHARGE, EMBER = "#4DE8FF", "#FF7A2E"

LEFT_GRIPS = {"rifle": frame((0.01, 0.03, 0.27), (0, -40, -55)), "mortar": frame((0.15, 0.2, 0.25), (20, -35, -30))}


def _side_on(outline, thickness, bevel=0.0, face=STEEL, edge=EDGE):
    """A plate from an outline of (z, y)."""
    return plate(outline, thickness, bevel, face, edge).turn(y=-90)


def _barrel(levels, bands, sides=8):
    """Turned along Z from levels of (z, radius)."""
    return stack(levels, sides, bands=bands).smooth(50).turn(x=90)


def _handle(low, high, radius=0.032):
    return stack([(low, radius), (high, radius)], 6, caps=(False, False)).smooth(70).paint(LEATHER)


def rifle():
    return join([
        box(0.12, 0.16, 0.44, 0.03).paint(SHELL).at(0, 0.16, 0.1),
        box(0.135, 0.12, 0.24, 0.03).paint(ORANGE).at(0, 0.125, 0.38),
        _side_on([(-0.1, 0.21), (-0.33, 0.19), (-0.35, 0.02), (-0.28, 0.02), (-0.2, 0.1), (-0.1, 0.1)], 0.085, 0,
                 ORANGE, IRON),
        box(0.06, 0.2, 0.08).paint(IRON).turn(x=12),
        box(0.07, 0.17, 0.09).paint(IRON).turn(x=-14).at(0, 0.02, 0.15),
        _barrel([(0.3, 0.036), (0.68, 0.036), (0.69, 0.06), (0.82, 0.054), (0.82, 0.03), (0.78, 0.03)],
                [IRON, IRON, STEEL, EDGE, "#14151F"]).at(y=0.19),
        _barrel([(-0.04, 0.042), (0.02, 0.032), (0.15, 0.032), (0.22, 0.052)], [BRASS, IRON, BRASS], 6).at(y=0.3),
        box(0.03, 0.06, 0.09).paint(IRON).at(0, 0.255, 0.08),
        cone(0.04, 0.015, 6).glow(CHARGE).turn(x=90).at(0, 0.3, 0.221),
        *(box(0.128, 0.06, 0.028).glow(CHARGE).turn(x=18).at(0, 0.17, z) for z in (0.06, 0.115, 0.17)),
        hoop(0.046, 0.014, 6, 3).glow(CHARGE).turn(x=90).at(0, 0.19, 0.59),
    ])


def mortar():
    levels = [(-0.26, 0.05), (-0.2, 0.125), (-0.08, 0.145), (-0.02, 0.145), (0, 0.125), (0.3, 0.125), (0.3, 0.14),
              (0.38, 0.14), (0.38, 0.125), (0.46, 0.13), (0.55, 0.185), (0.62, 0.185), (0.62, 0.135), (0.42, 0.09)]
    bands = [IRON, IRON, BRASS, BRASS, OLIVE, SHELL, SHELL, SHELL, OLIVE, IRON, ORANGE, SHELL, "#14151F"]
    return join([
        _barrel(levels, bands, 10).at(y=0.21),
        box(0.06, 0.22, 0.08).paint(IRON).turn(x=12),
        box(0.1, 0.06, 0.3, 0.02).paint(IRON).at(0, 0.085, 0.1),
        _side_on([(0, 0.32), (0.04, 0.43), (0.2, 0.43), (0.26, 0.32), (0.21, 0.32), (0.18, 0.39), (0.07, 0.39),
                  (0.05, 0.32)], 0.04, 0, IRON, STEEL),
        *(box(0.262, 0.05, 0.035).glow(EMBER).at(0, 0.21, z) for z in (0.07, 0.13, 0.19)),
    ])


def sword():
    blade = [(-0.06, 0.14), (0.06, 0.14), (0.065, 0.45), (0.105, 0.8), (0, 1.04), (-0.105, 0.8), (-0.065, 0.45)]
    guard = [(0, 0.07), (0.13, 0.1), (0.2, 0.22), (0.1, 0.17), (0, 0.23), (-0.1, 0.17), (-0.2, 0.22), (-0.13, 0.1)]
    return join([
        _side_on(blade, 0.04, 0.04),
        _side_on([(0, 0.26), (0.013, 0.3), (0.02, 0.76), (0, 0.84), (-0.02, 0.76), (-0.013, 0.3)], 0.048).glow(CHARGE),
        _side_on(guard, 0.085, 0.018, BRASS, "#FFD873"),
        ball(0.036, 4, 2).flat().scale(1.9, 1.2, 1.2).glow(CHARGE).at(y=0.15),
        _handle(-0.12, 0.1),
        ball(0.055, 6, 3).paint(BRASS).at(y=-0.15),
    ])


def dagger():
    blade = [(-0.04, 0.12), (0.04, 0.12), (0.085, 0.3), (0.055, 0.46), (-0.06, 0.6), (-0.025, 0.42), (-0.06, 0.35),
             (-0.03, 0.31)]
    return join([
        _side_on(blade, 0.034, 0.024, "#7D6FC4"),
        _side_on([(-0.11, 0.16), (-0.07, 0.08), (0.07, 0.08), (0.12, 0.05), (0.09, 0.14), (-0.05, 0.14)], 0.07, 0.012,
                 IRON, BRASS),
        ball(0.026, 4, 2).flat().scale(2, 1.2, 1.2).glow("#B6FF4D").at(y=0.11),
        _handle(-0.1, 0.09, 0.028),
        cone(0.042, 0.1).paint(BRASS).two_sided().turn(x=180).at(y=-0.1),
    ])


def axe():
    blade = [(0.04, 0.54), (0.15, 0.52), (0.22, 0.34), (0.35, 0.46), (0.39, 0.62), (0.36, 0.78), (0.26, 0.9),
             (0.17, 0.73), (0.04, 0.71)]
    return join([
        stack([(-0.24, 0.036), (0.2, 0.034), (0.78, 0.04)], 6).smooth(70).paint(WOOD),
        _handle(-0.14, 0.16, 0.043),
        _side_on(blade, 0.07, 0.055),
        _side_on([(-0.04, 0.55), (-0.04, 0.7), (-0.14, 0.69), (-0.27, 0.56), (-0.14, 0.59)], 0.06, 0.025),
        box(0.115, 0.22, 0.14, 0.025).paint(IRON).at(y=0.625),
        *(stack([(y, 0.056), (y + 0.04, 0.056)], 6).paint(BRASS) for y in (0.16, 0.46)),
        _side_on([(0.17, 0.62), (0.25, 0.53), (0.29, 0.62), (0.26, 0.72)], 0.078).glow(EMBER),
        crystal(0.04, 0.16, 4).paint(BRASS).at(y=0.75),
        ball(0.06, 6, 3).paint(BRASS).at(y=-0.26),
    ])


def grenade():
    levels = [(-0.13, 0.045), (-0.09, 0.1), (-0.02, 0.125), (-0.02, 0.11), (0.02, 0.11), (0.02, 0.125), (0.09, 0.1),
              (0.13, 0.045)]
    return join([
        stack(levels, 10, bands=[OLIVE, OLIVE, IRON, IRON, IRON, OLIVE, OLIVE]).smooth(30),
        stack([(-0.014, 0.116), (0.014, 0.116)], 10, caps=(False, False)).glow(EMBER),
        stack([(0.12, 0.05), (0.19, 0.045)], 6).paint(STEEL),
        _side_on([(-0.05, 0.18), (0.07, 0.17), (0.13, 0.08), (0.14, 0), (0.16, 0), (0.155, 0.1), (0.08, 0.2),
                  (-0.05, 0.21)], 0.05, 0, ORANGE, ORANGE),
        hoop(0.04, 0.01, 8, 3).paint(BRASS).turn(z=90).at(0, 0.16, -0.085),
    ]).at(0.03, 0.04, 0.04)


def ranged_axe():
    blade = _side_on([(0.02, 0.32), (0.1, 0.31), (0.14, 0.19), (0.24, 0.29), (0.26, 0.39), (0.22, 0.49), (0.13, 0.55),
                      (0.1, 0.44), (0.02, 0.43)], 0.05, 0.04)
    return join([
        stack([(-0.16, 0.028), (0.5, 0.032)], 6).smooth(70).paint(WOOD),
        _handle(-0.1, 0.12, 0.036).paint("#C23B3B"),
        blade,
        blade.scale(1, 1, -1),
        box(0.085, 0.15, 0.1, 0.02).paint(BRASS).at(y=0.375),
        ball(0.028, 4, 2).flat().scale(2.2, 1.3, 1).glow(EMBER).at(y=0.375),
        ball(0.045, 6, 3).paint(IRON).at(y=-0.17),
    ])


def ranged_dagger():
    return join([
        _side_on([(-0.022, 0.1), (0.022, 0.1), (0.08, 0.22), (0, 0.52), (-0.08, 0.22)], 0.036, 0.035),
        _side_on([(0, 0.17), (0.017, 0.23), (0, 0.36), (-0.017, 0.23)], 0.044).glow("#B6FF4D"),
        _handle(-0.09, 0.11, 0.028).paint("#5C4BA8"),
        stack([(0.09, 0.04), (0.12, 0.04)], 6).paint(BRASS),
        hoop(0.048, 0.016, 8).paint(BRASS).turn(z=90).at(y=-0.135),
    ])


def bullet():
    return stack([(-0.4, 0), (0.06, 0.045), (0.15, 0)], 6).turn(x=90).glow(CHARGE)


def shell():
    fin = _side_on([(0.02, -0.12), (0.02, -0.27), (0.13, -0.3), (0.13, -0.2)], 0.016, 0, ORANGE, ORANGE)
    levels = [(-0.26, 0.035), (-0.12, 0.05), (-0.02, 0.115), (0.06, 0.12), (0.11, 0.115), (0.2, 0.075), (0.26, 0)]
    body = stack(levels, 8, bands=[IRON, OLIVE, OLIVE, SHELL, ORANGE, ORANGE]).smooth(50)
    return (body + fin.ringed(4) + cone(0.035, 0.1).glow(EMBER).turn(x=180).at(y=-0.26)).turn(x=90)


# Each weapon's maker, and where its muzzle is.
WEAPONS = {"rifle": (rifle, (0, 0.19, 0.83)), "sword": (sword, (0, 0.6, 0)), "dagger": (dagger, (0, 0.4, 0)),
           "grenade": (grenade, (0, 0.04, 0.18)), "axe": (axe, (0, 0.62, 0.25)), "mortar": (mortar, (0, 0.21, 0.64)),
           "ranged_axe": (ranged_axe, (0, 0.37, 0.15)), "ranged_dagger": (ranged_dagger, (0, 0.3, 0))}
