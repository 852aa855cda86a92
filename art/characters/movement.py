"""Clips for getting about, and for being hit."""
from dataclasses import dataclass
from math import cos, pi, sin

import numpy as np

from characters.posing import clip, keyed, shifted
from characters.skeleton import ANKLE
from kit.colour import ease
from kit.space import polar

BREATH = 2.4
CROUCHED = {"body": (0, -0.38, -0.08), "hips": (10, 0, 0), "spine": (-4, 0, 0), "chest": (20, 0, 0),
            "skull": (-20, 0, 0), "footL": (0.22, ANKLE, 0.14), "footR": (-0.21, ANKLE + 0.05, -0.16),
            "toeR": (28, -18, 0), "handL": (0.36, 0.82, 0.36), "gripL": (25, -15, 0), "handR": (-0.4, 0.8, 0.3),
            "gripR": (25, 10, 0)}
AIRBORNE = ({"body": (0, 0, 0), "chest": (6, 0, 0), "skull": (6, 0, 0), "cape": (105, 0, 0), "footL": (0.2, 0.34, 0.14),
             "toeL": (20, 12, 0), "footR": (-0.2, 0.2, -0.14), "toeR": (42, -12, 0), "handL": (0.76, 1.14, 0.12),
             "gripL": (0, 60, 20), "handR": (-0.76, 1.1, 0.08), "gripR": (0, -60, -20), "elbowL": (0, -1, -1),
             "elbowR": (0, -1, -1)})


@dataclass
class Gait:
    """A planted foot moves back at exactly `speed`, so it does not slide."""

    seconds: float
    speed: float
    planted: float  # share of the cycle that a foot spends on the ground
    lift: float
    sink: float
    bounce: float  # positive rises in mid-stride as a run does, negative vaults over the planted leg as a walk does
    lean: float
    swing: float  # of the arms, in degrees
    cape: float
    sound: str

    def clip(self, name, heading=0):
        """`heading` is the yaw of travel, while the chest keeps facing ahead."""
        steps = [(0, self.sound), (self.seconds / 2, self.sound)]
        return clip(name, self.seconds, lambda time: self._controls(time / self.seconds, heading), loop=True,
                    speed=self.speed, events=steps, rate=50)

    def _controls(self, phase, heading):
        hips_yaw = {0: 0, 180: 0, 90: 55, -90: -55}[heading]
        forwards = {0: 1, 180: -0.6}.get(heading, 0.4)
        wave, beat = cos(2 * pi * phase), -cos(4 * pi * (phase - self.planted / 2))
        controls = {
            "body": (0.012 * sin(2 * pi * phase), self.bounce * beat - self.sink, 0.004 * self.lean * forwards),
            "hips": (0, hips_yaw - 8 * wave, 0),
            "spine": (self.lean * 0.3 * forwards, 8 * wave - hips_yaw, 0),
            "chest": (self.lean * 0.7 * forwards - 2 * beat, self.swing * 0.25 * wave, 0),
            "skull": (-self.lean * 0.7 * forwards + 2 * beat, -self.swing * 0.2 * wave, 0),
            "cape": (self.cape * max(forwards, 0.3) - 9 * beat, 0, 12 * wave - heading % 180 * np.sign(heading) * 0.3),
        }
        for side, sign, offset in (("L", 1, 0), ("R", -1, 0.5)):
            travel, height, pitch = self._step((phase + offset) % 1)
            x, z = np.add(polar(travel, heading), polar(0.135 * sign, hips_yaw + 90))
            controls["foot" + side] = (x, height, z)
            controls["toe" + side] = (pitch * (0.4 if heading == 180 else 1), hips_yaw + 6 * sign, 0)
            controls.update(self._arm(side, sign, -sign * wave * (-0.6 if heading == 180 else 1)))
        return controls

    def _step(self, phase):
        """How far along the way the ankle is, how high, and the foot's pitch."""
        stride = self.speed * self.seconds * self.planted
        if phase < self.planted:
            push = float(ease(phase / self.planted, 0.6, 1))
            return stride * (0.46 - phase / self.planted), ANKLE + 0.075 * push, 28 * push
        t = (phase - self.planted) / (1 - self.planted)
        follow_through = self.lift * 0.7 * sin(2 * pi * t)
        height = ANKLE + 0.075 * (1 - t) + self.lift * sin(pi * t ** 0.8)
        pitch = 28 * (1 - t) + self.lift * 150 * sin(2 * pi * t) * (1.3 - t)
        return stride * (float(ease(t)) - 0.54) - follow_through, height, pitch

    def _arm(self, side, sign, wave):
        bent = min(self.speed / 5, 1)
        angle = self.swing * wave + 10 + 22 * bent
        ahead, down = polar(0.56 - 0.13 * bent, angle)
        return {"hand" + side: (sign * (0.42 - 0.07 * wave * bent), 1.15 - down, ahead + 0.004 * self.lean),
                "grip" + side: (70 - angle - 25 * bent, -10 * sign, 0)}


WALK = Gait(0.7, 2, 0.48, 0.11, 0.075, -0.02, 4, 26, 22, "PlayWalkSFX")
RUN = Gait(0.56, 5, 0.25, 0.25, 0.075, 0.04, 13, 48, 58, "PlayRunSFX")
SPRINT = Gait(0.46, 8, 0.2, 0.32, 0.1, 0.04, 28, 68, 62, "PlayRunSFX")
CREEP = Gait(0.9, 1, 0.58, 0.08, 0.34, -0.012, 28, 14, 0, "PlayWalkSFX")


def breathing(controls):

    def motion(time):
        breath, lag = sin(2 * pi * time / BREATH), sin(2 * pi * time / BREATH - 0.9)
        return shifted(controls, body=(0.008 * cos(2 * pi * time / BREATH), 0.014 * breath, 0), chest=(-2 * lag, 0, 0),
                       skull=(2.5 * lag, 2 * breath, 0), cape=(4 * lag, 0, 5 * breath), handL=(0, 0.012 * lag, 0),
                       handR=(0, 0.012 * lag, 0))

    return motion


def clips():
    headings = {"": 0, "Back": 180, "Left": 90, "Right": -90}
    return ([clip("Idle", BREATH, breathing({}), loop=True, rate=10),
             clip("CrouchIdle", BREATH, breathing(CROUCHED), loop=True, rate=10),
             *(gait.clip(name + way, heading) for name, gait in (("Walk", WALK), ("Run", RUN))
               for way, heading in headings.items()), SPRINT.clip("Sprint"), CREEP.clip("CrouchWalk"),
             clip("Jump", 0.4, _jump(), events=[(0, "PlayJumpSFX")]), clip("Fall", 0.8, _fall, loop=True),
             clip("Land", 0.35, _land()), clip("Hover", 1.6, _hover, loop=True, rate=15),
             clip("Zipline", 0.8, _zipline, loop=True), clip("Hit", 0.5, _hit(), events=[(0.4, "HitOff")]),
             clip("Death", 1.3, _death()), clip("Victory", 1.6, victory(), loop=True)])


def _jump():
    stretched = {"body": (0, 0.03, 0), "chest": (-8, 0, 0), "skull": (-8, 0, 0), "cape": (0, 0, 0),
                 "footL": (0.16, 0.36, 0.18), "footR": (-0.15, 0.15, -0.1), "toeR": (55, -8, 0),
                 "handL": (0.55, 0.85, -0.2), "gripL": (70, 30, 10), "handR": (-0.5, 1.36, 0.3), "gripR": (-50, -20, 0)}
    return keyed({}, (0, {"body": (0, -0.15, 0), "chest": (14, 0, 0)}), (0.14, stretched),
                 (0.4, {**AIRBORNE, "footL": (0.18, 0.44, 0.16), "footR": (-0.18, 0.34, -0.14), "cape": (45, 0, 0)}))


def _fall(time):
    a, b = sin(2 * pi * time / 0.8), cos(2 * pi * time / 0.8)
    return shifted(AIRBORNE, footL=(0, 0.04 * a, 0.06 * b), footR=(0, -0.04 * a, -0.06 * b), chest=(0, 0, 3 * a),
                   handL=(0, 0.07 * b, 0.06 * a), handR=(0, -0.07 * b, 0.06 * a), cape=(14 * 2 * a * b, 0, 10 * b))


def _land():
    arms = {"handL": (0.62, 0.86, 0.2), "gripL": (35, 30, 10), "handR": (-0.62, 0.86, 0.2), "gripR": (35, -30, -10)}
    squashed = {"body": (0, -0.26, -0.04), "chest": (22, 0, 0), "skull": (4, 0, 0), "cape": (20, 0, 0), **arms}
    return keyed({}, (0, {**arms, "cape": (80, 0, 0)}), (0.09, squashed), (0.35, {}))


def _hover(time):
    a, b = sin(2 * pi * time / 1.6), cos(2 * pi * time / 1.6)
    return ({"body": (0, 0.05 + 0.04 * a, 0), "hips": (5, 0, 2 * b), "chest": (-6, 0, 0),
             "cape": (45 + 24 * a * b, 0, 12 * b), "footL": (0.13, 0.4 + 0.04 * a, -0.08 + 0.03 * b),
             "toeL": (60, 8, 0), "footR": (-0.12, 0.22 + 0.04 * a, -0.1 - 0.03 * b), "toeR": (55, -8, 0),
             "handL": (0.7, 0.82 - 0.04 * b, 0.04), "gripL": (45, 55, 10), "handR": (-0.7, 0.82 - 0.04 * b, 0.04),
             "gripR": (45, -55, -10)})


def _zipline(time):
    a, b = sin(2 * pi * time / 0.8), cos(2 * pi * time / 0.8)
    return ({"body": (0, 0.04, 0), "hips": (14, 0, 3 * a), "chest": (0, -18, 10), "skull": (-16, 16, 4),
             "cape": (75 + 24 * a * b, 0, 10 * b), "handL": (0.36, 1.56, 0.46), "gripL": (-50, 0, 0),
             "elbowL": (1, -0.6, 0), "handR": (-0.58, 0.84, -0.24), "gripR": (95, -30, 0),
             "footL": (0.15, 0.42, -0.14 + 0.05 * a), "toeL": (55, 8, 0), "footR": (-0.15, 0.3, -0.4 - 0.05 * a),
             "toeR": (80, -8, 0)})


STRUCK = {"body": (0, -0.07, -0.11), "spine": (-8, 0, 0), "chest": (-16, 12, 0), "skull": (-18, -10, 6),
          "cape": (45, 0, 0), "handL": (0.6, 1.02, 0.28), "gripL": (0, 25, 0), "handR": (-0.62, 0.98, 0.2),
          "gripR": (0, -25, 0)}


def _hit():
    return keyed({}, (0, {}), (0.08, STRUCK),
                 (0.27, {"body": (0, -0.12, -0.04), "chest": (14, -4, 0), "skull": (10, 0, 0)}), (0.5, {}))


def _death():
    reeling = {**STRUCK, "body": (0, -0.18, -0.26), "hips": (-25, 0, 0), "skull": (14, 0, 0), "footL": (0.2, 0.3, 0.22),
               "toeL": (-25, 14, 0), "handL": (0.55, 1.25, 0.4), "handR": (-0.6, 1.2, 0.35)}
    lying = ({"body": (0, -0.58, -0.42), "hips": (-82, 0, 0), "skull": (2, 32, 0), "cape": (-8, 0, 0),
              "footL": (0.27, 0.12, 0.16), "toeL": (-68, 28, 0), "footR": (-0.24, 0.12, 0.08), "toeR": (-58, -28, 0),
              "handL": (0.8, 1.2, -0.15), "gripL": (0, 90, 0), "handR": (-0.76, 0.92, -0.1), "gripR": (25, -90, 0),
              "elbowL": (0, -1, -0.1), "elbowR": (0, -1, -0.1)})
    thrown_up = {**lying, "footL": (0.25, 0.58, 0.05), "footR": (-0.22, 0.46, 0.1), "skull": (22, 5, 0),
                 "handL": (0.7, 1.25, 0.25), "handR": (-0.7, 1.1, 0.25)}
    return keyed({}, (0, {}), (0.1, STRUCK), (0.38, reeling), (0.64, thrown_up),
                 (0.78, {**lying, "body": (0, -0.52, -0.44), "footL": (0.26, 0.34, 0.12)}), (0.95, lying), (1.3, lying))


def victory():
    gathered = {"body": (0, -0.15, 0), "chest": (12, -8, 0), "skull": (4, 6, 0), "handR": (-0.45, 1.08, 0.3),
                "gripR": (-25, 0, 0), "elbowR": (-1, -1, 0), "handL": (0.33, 0.84, 0.06), "gripL": (50, -55, 0),
                "elbowL": (1, 0, -0.4)}
    cheering = {**gathered, "body": (0, -0.02, 0), "chest": (-10, 10, -9), "skull": (-12, -14, -4), "cape": (35, 0, 10),
                "handR": (-0.56, 1.74, 0.14), "gripR": (-55, 0, 15)}
    leaping = {**cheering, "body": (0, 0.24, 0), "footL": (0.2, 0.52, 0.04), "toeL": (30, 14, 0),
               "footR": (-0.19, 0.4, -0.08), "toeR": (45, -14, 0)}
    return keyed({}, (0, gathered), (0.14, cheering), (0.32, leaping), (0.52, cheering), (0.7, gathered),
                 (0.92, cheering), (1.3, cheering), (1.6, gathered))
