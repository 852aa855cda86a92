"""The title logo and the window's icon: chiselled letters under the arc of a shell."""

from svg import INK, around, document, fade, oval, placed, shape, slab, stroke

# Each letter is 100 high: its outline, and how far it moves the pen.
LETTERS = {
    "V": ("M-14-16h40l24 78L72 0h30L66 100H34z", 86),
    "A": ("M34 0h32l35 100H71l-5-16H34l-5 16H-1zM41 62h18L50 32z", 107),
    "N": ("M0 0h28l30 50V0h28v100H58L28 50v50H0z", 94),
    "T": ("M0 0h86v26H57v74H29V26H0z", 94),
    "R": ("M0 0h62l20 18v30L67 62l20 38H55L39 68H28v32H0zM28 23v23h20l6-5V28l-6-5z", 94),
    "E": ("M0 0h72v25H28v13h37v24H28v13h44v25H0z", 82),
    "L": ("M0 0h28v74h52l-10 26H0z", 80),
}
SILVER = fade("#FFFFFF", "#EDE8FF", "#A893FF")
GOLD = fade("#FFF3BF", "#FFC94A", "#F08A1E")


def word(text):
    """Layer by layer, so that the letters share one outline and one depth."""
    def layer(draw):
        pen, body = 0, ""
        for letter in text:
            body += placed(draw(LETTERS[letter][0], letter), pen)
            pen += LETTERS[letter][1]
        return body
    return ("".join(placed(layer(lambda path, _: shape(path, INK, 20)), 0, drop) for drop in (0, 12))
            + "".join(placed(layer(lambda path, _: shape(path, "#5630C9", 4, ink="#5630C9")), 0, drop) for drop in (11, 7, 3))
            + layer(lambda path, letter: shape(path, GOLD if letter == "V" else SILVER)))


def shell(x, y, size):
    return (shape(around(x, y, [size * 2.3, size, size * 1.6, size], 5), fade("#FFD45C", "#FF6A26"), size / 4.5)
            + shape(oval(x, y, size * 0.8), "#FFF8DC"))


def drawings():
    trail = shape("M130 92Q380-34 668 62l-10 22Q390-8 130 92z", fade("#FFE9A8", "#FF8A3C"), 5)
    yield "pictures/logo.svg", document(740, 240, trail + shell(676, 76, 22) + placed(f'<g transform="skewX(-7)">{word("VANTREL")}</g>', 56, 108))
    tile = shape(slab(4, 4, 120, 120, 28), fade("#8F8AFF", "#4B2DB8")) + stroke("M18 100Q40 10 100 30", "#fff", 5, 0.4)
    yield "pictures/app_icon.svg", document(128, 128, tile + placed(word("V"), 28, 36, 0.68) + shell(102, 30, 9))
