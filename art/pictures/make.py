"""Portraits and item pictures, rendered from the models."""
import tempfile
from math import radians, tan
from pathlib import Path

import numpy as np

from characters import wardrobe
from characters.armour import SETS
from characters.races import RACES
from characters.skeleton import REST
from kit.bake import occluded
from kit.gltf import CONTENT
from kit.space import X, frame, looking
from kit.studio import Studio
from menu.crates import CRATES
from pictures import finish
from weapons.models import WEAPONS

FOV = 20
RIM = (0.75, 0.85, 1.15)

# Race, armour, clip and moment, weapon, yaw, and the backdrop's middle and edge.
AVATARS = {
    "altans": ("altans", None, "Idle", 0, None, 26, "#5CD6F2", "#1C4FA8"),
    "elgem": ("elgem", None, "Idle", 0.3, None, -20, "#C78CFF", "#3D2185"),
    "khaured": ("khaured", None, "Stance_Dagger", 0, None, 14, "#FFD24D", "#D9591F"),
    "lopati": ("lopati", None, "Victory", 0.7, None, -12, "#FFC2D1", "#D9478A"),
    "oneros": ("oneros", None, "Idle", 0.6, None, 22, "#7DF2D1", "#146B7F"),
    "pathfinder": ("lopati", "ranger", "Stance_Rifle", 0, "rifle", 38, "#FFE08A", "#C9772E"),
    "nightblade": ("oneros", "ranger", "Stance_Grenade", 0, "ranged_dagger", 16, "#5C7FD9", "#121638"),
    "sentinel": ("altans", "bulwark", "Stance_Sword", 0, "sword", 8, "#A5E0FF", "#2F6BC9"),
    "juggernaut": ("khaured", "bulwark", "Stance_Mortar", 0, "mortar", -24, "#FF9F5C", "#7A1F38"),
    "warlord": ("khaured", "raider", "Stance_Axe", 0, "axe", 12, "#FF5C3D", "#38101F"),
    "stargazer": ("elgem", "astral", "Hover", 0, None, -18, "#6B5CF2", "#120F3D"),
    "oracle": ("oneros", "astral", "Hover", 0.4, None, 24, "#FF8AE0", "#521C8C"),
}


def make():
    for race in RACES:
        _save("races/" + race, _bust(wardrobe.figure(race).turn(y=22), 1.4))
    for name, (maker, _) in WEAPONS.items():
        _save("weapons/" + name, _whole(_weapon_on_show(name, occluded(maker(), 0.12))))
    for name in SETS:
        for place, piece in wardrobe.armour_parts(name).items():
            _save(f"armour/{name}_{place.lower()}", _whole(_piece_on_show(place, piece)))
    for name, maker in CRATES.items():
        crate = maker()
        _save("crates/" + name, _whole(crate.posed(crate.opening(0)).turn(y=-24).turn(x=16)))
    for name, (race, armour, clip, moment, weapon, yaw, middle, edge) in AVATARS.items():
        figure = wardrobe.figure(race, clip, moment, armour, weapon).turn(y=yaw)
        _save("avatars/avatar_" + name,
              finish.over(_bust(figure, 1.5 if weapon else 1.3), finish.sunburst(middle, edge)))


def _weapon_on_show(name, shape):
    if name == "grenade":
        return shape.turn(y=70).turn(x=12, z=-14)
    if name in ("rifle", "mortar"):
        return shape.turn(y=68).turn(x=12, z=32)
    return shape.turn(y=100 if name != "axe" else -75).turn(z=-42)


def _piece_on_show(place, piece):
    """Pieces are shells, so a dark body fills them."""
    if place == "Helmet":
        return piece.turn(y=24).turn(x=6)
    dummy = wardrobe.race_parts("elgem")["Body"].paint("#39405A")
    if place == "Torso":
        return ((piece + dummy.only((dummy.points[..., 1].min(1) > 0.7) & (np.abs(dummy.points[..., X]).max(1) < 0.4)))
                .turn(y=16).turn(x=8))
    if place == "Legs":
        return ((piece + dummy.only((dummy.points[..., 1].max(1) < 0.9) & (np.abs(dummy.points[..., X]).max(1) < 0.3)))
                .turn(y=24).turn(x=10))
    worn = piece + dummy.only(dummy.points[..., X].min(1) > 0.49)
    arm = worn.only(worn.centres[:, X] > 0).placed(REST["HandL"].inverted())
    return arm.turn(y=-50).turn(z=168).at(x=-0.2).paired().turn(x=10)


def _whole(shape):
    low, high = shape.bounds
    return _render(shape, (low + high) / 2, (high - low)[:2].max() * 1.14)


def _bust(figure, span):
    return _render(figure, (0, min(figure.bounds[1][1], 2.2) - span * 0.47, 0), span)


def _render(shape, middle, span):
    """`span` metres about `middle`, seen from +Z."""
    studio = Studio()
    studio.add_sun((0.9, 0.5, -0.8), RIM)
    studio.add(shape)
    view = looking(middle, np.add(middle, (0, 0, -1))) @ frame((0, 0, -span / 2 / tan(radians(FOV / 2))))
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "picture.png"
        studio.shoot(file, view, FOV, (finish.WORKING_SIZE,) * 2, 16)
        return finish.outlined(finish.load(file))


def _save(path, pixels):
    finish.save(pixels, CONTENT / "pictures" / f"{path}.png")
    print(f"wrote pictures/{path}.png")
