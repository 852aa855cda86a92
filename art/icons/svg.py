"""SVG in the subset that the game draws: paths and gradients, but no text, clipping or filters."""

import math
import re
from pathlib import Path

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

CONTENT = Path(__file__).resolve().parents[2] / "content"
INK = "#1B1433"

_font = TTFont("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf")


def fade(*colours):
    """A fill that runs through the colours from top to bottom."""
    return "url(#fade" + "_".join(colour[1:] for colour in colours) + ")"


def shape(path, fill, outline=0, opacity=1, ink=INK):
    stroke = f' stroke="{ink}" stroke-width="{outline}"' if outline else ""
    return f'<path d="{path}" fill="{fill}"{stroke}' + (f' opacity="{opacity}"/>' if opacity < 1 else "/>")


def stroke(path, colour, width, opacity=1):
    return shape(path, "none", width, opacity, colour)


def oval(x, y, across, down=None):
    down = down or across
    return f"M{x - across:g} {y:g}a{across:g} {down:g} 0 1 0 {2 * across:g} 0a{across:g} {down:g} 0 1 0 {-2 * across:g} 0z"


def slab(x, y, width, height, radius=0):
    r, across, down = radius, width - 2 * radius, height - 2 * radius
    return (f"M{x + r:g} {y:g}h{across:g}q{r} 0 {r} {r}v{down:g}q0 {r} {-r} {r}h{-across:g}"
            f"q{-r} 0 {-r} {-r}v{-down:g}q0 {-r} {r} {-r}z")


def around(x, y, radii, repeats, offsets=None):
    """A closed outline whose corners lie at `radii` within each of `repeats` sectors: a star, a cog or a polygon."""
    offsets = offsets or [index / len(radii) for index in range(len(radii))]
    angles = [((repeat + offset) / repeats * math.tau, radius)
              for repeat in range(repeats) for radius, offset in zip(radii, offsets)]
    return "M" + "L".join(f"{x + radius * math.sin(a):.1f} {y - radius * math.cos(a):.1f}" for a, radius in angles) + "Z"


def placed(body, x=0, y=0, scale=1, turn=0):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})">{body}</g>'


def lettering(text, x, y, height, fill):
    """Centred on the point, with capitals of that height."""
    glyphs, names, pen_x, body = _font.getGlyphSet(), _font.getBestCmap(), 0, ""
    for character in text:
        pen = SVGPathPen(glyphs)
        glyph = glyphs[names[ord(character)]]
        glyph.draw(pen)
        body += placed(shape(pen.getCommands(), fill), pen_x)
        pen_x += glyph.width
    scale = height / _font["OS/2"].sCapHeight
    return f'<g transform="translate({x - pen_x * scale / 2:.1f} {y + height / 2:g}) scale({scale:.4f} {-scale:.4f})">{body}</g>'


def gradient(name):
    colours = name.removeprefix("fade").split("_")
    stops = "".join(f'<stop offset="{index / (len(colours) - 1):.2f}" stop-color="#{colour}"/>'
                    for index, colour in enumerate(colours))
    return f'<linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">{stops}</linearGradient>'


def document(width, height, body):
    gradients = "".join(map(gradient, sorted(set(re.findall(r"url\(#(fade\w+)\)", body)))))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f'<defs>{gradients}</defs><g stroke-linecap="round" stroke-linejoin="round">{body}</g></svg>')
