"""The reward popup's emblems, on a 256-unit grid."""

from items import GOLD, STEEL, VIOLET
from svg import around, document, fade, oval, shape, stroke

LINE = 7
WING = shape("M70 84 6 62c2 24 10 38 24 46l-14 4c6 16 16 26 30 30l-10 6c10 14 22 20 40 20z", GOLD, LINE)
GLOW = ('<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="124">'
        '<stop offset="0.25" stop-color="#fff" stop-opacity="0.4"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
        '</radialGradient>')

EMBLEMS = {
    "rays": GLOW + shape(around(128, 128, [0, 128, 128], 12, [0, 0, 0.47]), "url(#glow)")
    + shape(oval(128, 128, 124), "url(#glow)", opacity=0.5),
    "victory": shape("M84 150 46 228l36-6 20 28 30-74zM172 150l38 78-36-6-20 28-30-74z", VIOLET, LINE)
    + shape(around(128, 112, [102, 89], 14), GOLD, LINE) + shape(oval(128, 112, 72), VIOLET, LINE)
    + shape(around(128, 115, [58, 26], 5), "#FFF0B0") + shape(around(128, 115, [0, 58, 26], 5, [0, 0, 0.5]), "#FFC23A"),
    "level_up": WING + f'<g transform="matrix(-1 0 0 1 256 0)">{WING}</g>' + shape("M128 8l40 24v18l-40-22-40 22V32z", GOLD, LINE)
    + shape(around(128, 128, [92], 6), GOLD, LINE) + shape(around(128, 128, [74], 6), VIOLET, 5),
    "penalty": shape("M122 26 40 50v74c0 48 28 84 76 106l10-48-22-36 26-44-20-36z", STEEL, LINE)
    + shape("M142 32l76 24v74c0 48-30 84-84 106l10-48-20-36 26-44-20-36z", fade("#9A9AC0", "#50507A"), LINE)
    + stroke("M98 52 58 64v58c0 22 7 42 20 58", "#fff", 6),
}


def drawings():
    for name, body in EMBLEMS.items():
        yield f"icons/rewards/{name}.svg", document(256, 256, body)
