"""A stance and an attack for each weapon. Both keep the spine facing ahead, so they suit the upper body alone."""
from characters.movement import BREATH, breathing
from characters.posing import clip, keyed, shifted
from characters.skeleton import ANKLE
from weapons.models import LEFT_GRIPS

BRACED = {"body": (0, -0.075, 0), "hips": (0, -18, 0), "spine": (0, 18, 0), "footL": (0.19, ANKLE, 0.16),
          "toeL": (0, 4, 0), "footR": (-0.22, ANKLE, -0.15), "toeR": (0, -36, 0)}
GUARD = {"handL": (0.36, 0.96, 0.36), "gripL": (0, -25, 0), "elbowL": (0.8, -0.8, -0.5)}
TWO_HANDED = {"elbowL": (0.7, -1, 0), "elbowR": (-1, -0.6, -0.4)}
LUNGE = {"body": (0, -0.16, 0.15), "cape": (40, 0, 0)}

STANCES = {
    "Rifle": {**BRACED, **TWO_HANDED, "chest": (3, -38, 0), "skull": (0, 35, 0), "handR": (-0.24, 1.0, 0.24),
              "gripR": (0, 0, 0)},
    "Mortar": {**BRACED, **TWO_HANDED, "body": (0, -0.11, 0), "chest": (-2, -40, 0), "skull": (-8, 37, 0),
               "handR": (-0.3, 0.8, 0.15), "gripR": (-32, 0, 0)},
    "Sword": {**BRACED, **GUARD, "chest": (4, -12, 0), "skull": (-2, 12, 0), "handR": (-0.45, 0.88, 0.28),
              "gripR": (24, -12, 10)},
    "Dagger": {**BRACED, **GUARD, "body": (0, -0.13, 0), "chest": (14, -14, 0), "skull": (-12, 14, 0),
               "handR": (-0.42, 0.88, 0.3), "gripR": (52, 4, 0)},
    "Axe": {**BRACED, **GUARD, "chest": (2, -16, 0), "skull": (0, 16, 0), "elbowR": (-0.6, -1, -0.3),
            "handR": (-0.47, 0.95, 0.24), "gripR": (-14, -12, 16)},
    "Grenade": {**BRACED, "chest": (-2, -24, 0), "skull": (0, 24, 0), "elbowR": (-0.7, -1, -0.2),
                "handR": (-0.58, 1.22, 0.1), "gripR": (-28, -10, 8), "handL": (0.3, 1.0, 0.52), "gripL": (0, -15, -30)},
}

RAISED = {"body": (0, -0.05, -0.07), "chest": (-14, -42, 0), "skull": (8, 38, 0), "elbowR": (-1, -0.2, 0.2),
          "handR": (-0.52, 1.52, -0.26), "gripR": (-85, -15, 0), "handL": (0.2, 1.12, 0.56)}
OVERHEAD = {"chest": (4, 0, 0), "skull": (0, 0, 0), "elbowR": (-1, -0.3, 0), "handR": (-0.44, 1.6, 0.3),
            "gripR": (-20, 0, 0)}
FOLLOWED = {**LUNGE, "chest": (22, 36, 0), "skull": (-16, -30, 0), "elbowR": (-1, -0.4, -0.2),
            "handL": (0.5, 0.86, -0.2), "gripL": (70, 10, 0), "elbowL": (0.6, 0.2, -1)}


def clips():
    for weapon, stance in STANCES.items():
        grip = LEFT_GRIPS.get(weapon.lower())
        yield clip("Stance_" + weapon, BREATH, breathing(stance), loop=True, left_grip=grip, rate=10)
        seconds, keys = _attacks()[weapon]
        events = [] if grip else [(round(seconds - 0.1, 2), "TurnOffAttackAnimation")]
        yield clip("Attack_" + weapon, seconds, keyed(stance, (0, {}), *keys, (seconds, {})), events=events,
                   left_grip=grip, rate=45)


def _attacks():
    """Each attack's length, and its keys between leaving the stance and returning to it."""

    def recoil(weapon, force):
        return shifted(STANCES[weapon], body=(0, -0.03 * force, -0.03 * force), chest=(-5 * force, -3 * force, 0),
                       handR=(0, 0.01, -0.08), gripR=(-7, 0, 0), cape=(12 * force, 0, 0))

    return {
        "Rifle": (0.4, [(0.05, recoil("Rifle", 1))]),
        "Mortar": (0.7, [(0.07, recoil("Mortar", 2.6)), (0.4, {"chest": (4, -38, 0), "gripR": (-27, 0, 0)})]),
        "Dagger": (0.6, [(0.14, {"chest": (8, -42, 0), "skull": (-8, 38, 0),
                                 "handR": (-0.44, 0.95, -0.08), "gripR": (70, 5, 0)}),
                         (0.25, {**FOLLOWED, "handR": (-0.1, 1.06, 0.76), "gripR": (72, 6, 0)}),
                         (0.36, {**FOLLOWED, "handR": (-0.1, 1.04, 0.72), "gripR": (72, 6, 0)})]),
        "Sword": (0.8, [(0.22, {**RAISED, "handR": (-0.66, 1.32, -0.2), "gripR": (-25, -95, 35)}), (
            0.35, {**LUNGE, "chest": (12, 10, 0), "skull": (-8, -8, 0), "handR": (-0.2, 1.1, 0.64),
                   "gripR": (72, -10, 10)}), (0.46, {**FOLLOWED, "handR": (0.24, 0.86, 0.52), "gripR": (102, 70, 0)})]),
        "Axe": (1.0, [(0.3, RAISED), (0.36, RAISED), (0.44, OVERHEAD),
                      (0.52, {**FOLLOWED, "handR": (-0.12, 0.86, 0.66), "gripR": (88, 8, 0)}),
                      (0.68, {**FOLLOWED, "body": (0, -0.2, 0.15), "handR": (-0.12, 0.78, 0.6), "gripR": (98, 8, 0)})]),
        "Grenade": (0.8, [(0.22, RAISED), (0.34, {**OVERHEAD, "handR": (-0.38, 1.52, 0.42)}),
                          (0.48, {**FOLLOWED, "handR": (0.0, 0.88, 0.62), "gripR": (55, 25, 0)})]),
    }
