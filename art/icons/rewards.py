"""The three currencies and the reward popup's emblems: outlined, shaded shapes on a 256-unit grid."""

import math

BRONZE, INDIGO, SLATE = "#8A4E0C", "#2E1A7A", "#1C1C36"
GLINT = "#FFFBE6"

# From top to bottom.
SHADES = {"gold": ("#FFE58A", "#F0A020"), "violet": ("#9C94FF", "#5A32D8"), "steel": ("#C6C6E4", "#6E6E9A"),
          "iron": ("#9A9AC0", "#50507A")}
# White that fades outwards: how far it reaches, and its opacity in the middle.
GLOWS = {"beam": (124, 0.4), "halo": (96, 0.3)}


def paint(fill, edge=None, width=6):
    fill = f"url(#{fill})" if fill in SHADES or fill in GLOWS else fill
    outline = f' stroke="{edge}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if edge else ""
    return f'fill="{fill}"{outline}'


def shape(path, *look):
    return f'<path d="{path}" {paint(*look)}/>'


def disc(y, radius, *look):
    return f'<circle cx="128" cy="{y}" r="{radius}" {paint(*look)}/>'


def outline(corners, y=128):
    """A closed path through (radius, degrees clockwise from the top) pairs."""
    points = (f"{128 + r * math.sin(math.radians(a)):.1f} {y - r * math.cos(math.radians(a)):.1f}" for r, a in corners)
    return "M" + " ".join(points) + "z"


def hexagon(radius):
    return outline((radius, corner * 60) for corner in range(6))


def star(points, outer, inner, y):
    return outline(((inner if corner % 2 else outer, corner * 180 / points) for corner in range(2 * points)), y)


def cut_star(y, radius, light, dark):
    inner = radius * 0.445
    facets = "".join(outline([(0, 0), (radius, a), (inner, a + 36)], y) for a in range(0, 360, 72))
    return [shape(star(5, radius, inner, y), light), shape(facets, dark)]


HANDLES = "M72 56H34c0 44 18 66 52 72M184 56h38c0 44-18 66-52 72"
WING = shape("M70 84 6 62c2 24 10 38 24 46l-14 4c6 16 16 26 30 30l-10 6c10 14 22 20 40 20z", "gold", BRONZE)

PICTURES = {
    "items/xp": [shape(hexagon(108), INDIGO, INDIGO, 16), shape(hexagon(104), "#C4BEFF", "#C4BEFF", 8),
                 shape(hexagon(90), "violet", "#5A32D8", 4), *cut_star(132, 68, "#FFFFFF", "#CFC8FF")],
    "items/credits": [disc(134, 104, BRONZE), disc(124, 100, "gold", BRONZE, 8), disc(124, 76, "#F2AE2C", "#C97F14"),
                      shape("M86 86h26l16 48 16-48h26l-30 84h-24z", "#B8700F"),
                      shape("M86 81h26l16 48 16-48h26l-30 84h-24z", "#FFF3BF"),
                      shape("M48 92a86 86 0 0 1 44-46", "none", GLINT, 7)],
    "items/trophy": [shape(HANDLES, "none", BRONZE, 26), shape(HANDLES, "none", "#FFC94A", 12),
                     shape("M114 150h28v26l16 20H98l16-20z", "#E8991C", BRONZE, 8),
                     shape("M66 30h124v52c0 46-26 76-62 76S66 128 66 82z", "gold", BRONZE, 8),
                     shape("M76 196h104l8 34H68z", "#5A32D8", INDIGO, 8), shape("M108 213h40", "none", "#FFC94A", 8),
                     *cut_star(90, 36, GLINT, "#FFE08A"), shape("M82 48v34", "none", GLINT, 7)],
    "rewards/rays": [*(shape(outline([(0, 0), (128, a - 7), (128, a + 7)]), "beam") for a in range(0, 360, 30)),
                     disc(128, 96, "halo")],
    "rewards/victory": [shape("M84 150 46 228l36-6 20 28 30-74zM172 150l38 78-36-6-20 28-30-74z", "#805AFF", INDIGO),
                        shape(star(14, 102, 89, 112), "gold", BRONZE, 7), disc(112, 72, "violet", BRONZE),
                        *cut_star(115, 58, "#FFF0B0", "#FFC23A")],
    "rewards/level_up": [WING, f'<g transform="matrix(-1 0 0 1 256 0)">{WING}</g>',
                         shape("M128 8l40 24v18l-40-22-40 22V32z", "#FFE58A", BRONZE),
                         shape(hexagon(92), "gold", BRONZE, 7), shape(hexagon(74), "violet", INDIGO, 5)],
    "rewards/penalty": [shape("M122 26 40 50v74c0 48 28 84 76 106l10-48-22-36 26-44-20-36z", "steel", SLATE, 8),
                        shape("M142 32l76 24v74c0 48-30 84-84 106l10-48-20-36 26-44-20-36z", "iron", SLATE, 8),
                        shape("M98 52 58 64v58c0 22 7 42 20 58", "none", "#EDEDFF")],
}


def gradients():
    for name, (top, bottom) in SHADES.items():
        yield name, (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="20" x2="0" y2="236">'
                     f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
    for name, (radius, opacity) in GLOWS.items():
        yield name, (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="{radius}">'
                     f'<stop offset="0.25" stop-color="#fff" stop-opacity="{opacity}"/>'
                     '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')


def drawings():
    for name, shapes in PICTURES.items():
        body = "".join(shapes)
        used = "".join(gradient for key, gradient in gradients() if f"(#{key})" in body)
        yield f"icons/{name}.svg", ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
                                    f'viewBox="0 0 256 256"><defs>{used}</defs>{body}</svg>')
