"""Abilities, buffs and pickups: one of the interface's white signs on a coloured badge."""

from interface import ICONS, dot, line, ring, solid, white
from svg import around, document, fade, oval, placed, shape

FIGURE = "M13 42q0-16 11-16t11 16zM24 7a6.5 6.5 0 1 0 .01 0z"
DROP = "M24 6q13 17 13 24a13 12 0 0 1-26 0q0-7 13-24z"

ABILITIES = {
    "fly": ("#5CD0FF", "#2F63D9", solid("M6 38Q8 14 42 8q-2 8-10 11l5 1q-4 7-13 8l4 2q-8 6-16 3z")),
    "camouflage": ("#8FDB6B", "#1F7A4A", solid("M11 37Q6 9 41 7q1 33-30 30z") + line("M6 42l8-8")
                   + '<path d="M16 32 31 17" stroke="#3FA357" stroke-width="3"/>'),
    "third_eye": ("#F08CFF", "#8A2BC9", placed(ICONS["eye"], 0, 4) + line("M24 3v4M10 7l2 4M38 7l-2 4")),
    "resist": ("#FFCB5C", "#D9681E", ICONS["shield"] + '<path d="M17 26l7-7 7 7" stroke="#E8892E"/>'),
    "teleport": ("#B79BFF", "#5630C9", line("M24 24q5-1 5 4t-7 5-8-10 11-11 14 14-15 16S5 34 6 21") + dot(11, 9)),
    "zipline": ("#5CE8D0", "#157F99", line("M4 20 44 6M24 14v14M14 40l10-12 10 12") + dot(24, 13, 6)),
    "phasing": ("#FF94C2", "#B02A7A", placed(line(FIGURE), 12, 4, 0.86) + placed(solid(FIGURE), -5, 4, 0.86)),
}

BUFFS = {
    "poisoned": ("#A6E84F", "#2F8A2B", ICONS["skull"]),
    "burnt": ("#FFB04A", "#E0401E", solid("M25 5q2 9 9 16c11 14-4 21-10 21S5 36 14 19q2 6 5 6-1-12 6-20z")),
    "bleeding": ("#F2607A", "#8F1236", solid(DROP)),
    "stun": ("#FFE066", "#D98E14", solid(around(18, 20, [12, 6], 5)) + solid(around(36, 34, [6, 3], 5)) + dot(38, 11)),
    "confused": ("#D59BFF", "#7435C9", line("M14 16c0-14 22-14 21 0 0 8-11 7-11 16") + dot(24, 42, 3.4)),
    "hardened": ("#B4C4E8", "#4A5A8F", ICONS["shield"]),
    "fury": ("#FF8A5C", "#C21F4A", ICONS["swords"]),
}

PICKUPS = {
    "material": ("#FFCB5C", "#D9681E", line(around(24, 24, [19], 6)) + line("M9 15l15 9 15-9M24 24v18")),
    "health": ("#8CF59A", "#1F9A55", ICONS["heart"]),
    "shield": ("#8FF3F0", "#1D8FC4", ICONS["shield"]),
    "attack": ("#FF9A6B", "#D1382E", ICONS["fire"]),
    "critical": ("#F08CFF", "#8A2BC9", ring(24, 24, 18) + ring(24, 24, 9) + dot(24, 24)),
    "agility": ("#FFE066", "#D98E14", ICONS["bolt"]),
}


def badge(light, dark, sign):
    return (shape(oval(64, 64, 59), fade(light, dark), 5) + shape(oval(64, 64, 53), "none", 3, 0.35, "#fff")
            + placed(white(sign), 26, 26, 76 / 48))


def drawings():
    for folder, badges in (("abilities", ABILITIES), ("buffs", BUFFS), ("pickups", PICKUPS)):
        for name, look in badges.items():
            yield f"icons/{folder}/{name}.svg", document(128, 128, badge(*look))
