"""What sets each race apart."""
from dataclasses import dataclass
from typing import Callable

from characters import body, heads
from characters.skeleton import on
from kit.shape import join
from kit.solids import leaf, plate, stack, tube
from kit.space import Z, around, rounded


@dataclass(frozen=True)
class Race:
    skin: str
    pale: str
    cloth: str
    coat: str
    trim: str
    glow: str
    head: Callable
    crest: Callable
    skirt: Callable  # what hangs from the hips

    def parts(self):
        return {"Body": body.body(self), "Head": on("Skull", self.head(self)), "Crest": on("Skull", self.crest(self)),
                "Scarf": body.scarf(), "Torso": body.vest(self), "Hands": body.wristbands(self),
                "Legs": body.boots(self)}


def _tail_feathers(race):
    feather = tube([(0, 0, 0), (0, -0.08, -0.16), (0, -0.1, -0.32), (0, -0.06, -0.44)], [0.012, 0.02, 0.022, 0], 4, 4)
    return join(feather.fade("#FFE066", "#F2571F", Z).turn(y=yaw) for yaw in (-28, 0, 28)).at(0, 0.76, -0.12)


def _tassets(race):
    tasset = plate([(-0.09, 0), (-0.075, -0.15), (0, -0.21), (0.075, -0.15), (0.09, 0)], 0.04, 0.02, race.coat,
                   race.trim)
    return join(tasset.turn(x=-20).at(0, 0.8, reach).turn(y=yaw)
                for yaw, reach in ((90, 0.23), (180, 0.18), (270, 0.23)))


def _tail(race):
    path = rounded([(0, 0.74, -0.1), (0, 0.56, -0.32), (0.06, 0.52, -0.54), (0.1, 0.72, -0.62)])
    barb = plate([(0, -0.02), (0.075, 0), (0, 0.17), (-0.075, 0)], 0.05, 0.025,
                 "#4A1220").turn(x=-20).at(0.1, 0.71, -0.62)
    return tube(path, [0.07, 0.045, 0.025], 5, caps=(False, False)).paint(race.skin) + barb


def _leaf_skirt(race):
    blade = leaf(0.28, 0.2, "#8FD14F", "#1E6B34", -42, 26, (0.6, 1, 0), -0.3).two_sided()
    return join(blade.at(0, 0.81, 0.16).turn(y=yaw) for yaw in around(8, 22.5)).scale(1.22, 1, 1)


def _robe(race):
    robe = stack([(0.48, 0.34, 0.28), (0.53, 0.325, 0.265), (0.8, 0.225, 0.17)], 10, 2.4, [race.trim, race.skin],
                 (False, False))
    return robe.only(robe.centres[:, Z] < 0.15).smooth().two_sided()


RACES = {
    "altans": Race("#FFA826", "#FFE3A3", "#5A3A4A", "#B84A1C", "#FFE9B8", "#4DE8FF", heads.altans, heads.altans_crest,
                   _tail_feathers),
    "elgem": Race("#1FBDB4", "#8FE8D8", "#24344F", "#1B5F86", "#D5FAF5", "#8CFBFF", heads.elgem, heads.elgem_crest,
                  _tassets),
    "khaured": Race("#DB2F3F", "#F2705E", "#4A2F3D", "#5C1A2E", "#F0B63F", "#FFB02E", heads.khaured,
                    heads.khaured_crest, _tail),
    "lopati": Race("#7AD143", "#D4F08C", "#5A4A32", "#23734A", "#F2DE9B", "#EEFF6B", heads.lopati, heads.lopati_crest,
                   _leaf_skirt),
    "oneros": Race("#8A4FE8", "#C4A3FF", "#33235E", "#46288F", "#F5CD6B", "#FF6BE1", heads.oneros, heads.oneros_crest,
                   _robe),
}
