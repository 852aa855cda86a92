"""The banners behind a player's name. Their subject lies right of the middle, where cropping and the name spare it."""

import math
import random

from svg import around, document, fade, oval, placed, shape, slab, stroke

WIDTH, HEIGHT = 600, 200


def sky(*colours):
    return shape(slab(0, 0, WIDTH, HEIGHT), fade(*colours))


def ridge(chance, level, rise, step, fill):
    points = "".join(f"L{x} {level - rise * (index % 2) * chance.uniform(0.5, 1):.0f}"
                     for index, x in enumerate(range(-step // 2, WIDTH + step, step)))
    return shape(f"M-60 {HEIGHT}{points}V{HEIGHT}z", fill)


def specks(chance, count, colour, lowest=HEIGHT):
    return "".join(shape(oval(chance.randrange(WIDTH), chance.randrange(lowest), chance.choice((1, 1.5, 2.2))), colour, opacity=0.8)
                   for _ in range(count))


def halo(x, y, radius, colour):
    return "".join(shape(oval(x, y, radius * grow), colour, opacity=0.12) for grow in (2.3, 1.8, 1.35)) + shape(oval(x, y, radius), colour)


def leaf(x, y, length, turn, fill):
    return placed(shape("M0 0Q45-26 100 0 45 16 0 0z", fill), x, y, length / 100, turn)


def recruit(_):
    return sky("#4A5080", "#23264A") + "".join(
        shape(f"M{x} 0h42l70 100-70 100h-42l70-100z", "#B4B8F0", opacity=0.1 + 0.11 * index) for index, x in enumerate(range(130, 460, 76)))


def canopy(chance):
    def palm(x, y, size, fill):
        return (stroke(f"M{x + 30} 210Q{x + 26} {y + 50} {x} {y}", fill, size / 9)
                + "".join(leaf(x, y, size, turn, fill) for turn in (-165, -125, -60, -15, 25, 160)))
    return (sky("#F2A65A", "#FFE3B0") + halo(350, 108, 34, "#FFFBE6") + ridge(chance, 140, 46, 70, "#6FB56A")
            + shape(slab(0, 136, WIDTH, 64), fade("#2BC4C9", "#13707F")) + stroke("M315 150h70M330 164h40M342 178h16", "#FFF3C9", 4, 0.7)
            + palm(455, 66, 84, "#1E5631") + palm(540, 96, 64, "#17452A") + palm(50, 50, 80, "#1E5631"))


def glacier(chance):
    return (sky("#1E2766", "#7F9BE8") + specks(chance, 40, "#fff", 110) + halo(470, 44, 18, "#F2F8FF") + ridge(chance, 160, 80, 64, "#5873BF")
            + shape("M230 200 370 36l44 56 26-20 120 128z", fade("#FFFFFF", "#7CC6E8")) + shape("M370 36l-8 70 26 26-14 68h186L440 72l-26 20z", "#3B4A9B", opacity=0.45)
            + ridge(chance, 196, 40, 46, "#26316B"))


def skyline(chance):
    body = sky("#3A2470", "#C8508F", "#F9A05D") + halo(360, 120, 46, "#FFE0A3")
    for fill, tallest, lit in (("#6B3A80", 120, 0), ("#231A45", 100, 0.4)):
        for x in range(-10, WIDTH, 46):
            top = HEIGHT - chance.randint(36, tallest)
            body += shape(slab(x, top, 42, HEIGHT), fill)
            body += "".join(shape(slab(x + column, row, 6, 7), chance.choice(("#FFD98A", "#33E1ED", "#FF4FA3")))
                            for column in (7, 18, 29) for row in range(top + 9, HEIGHT, 16) if chance.random() < lit)
    return body


def barrage(chance):
    shell = shape("M-26-11h30q22 2 26 11-4 9-26 11h-30l-12 6v-34z", fade("#F2F6FF", "#6F7AA6"), 3) + shape(slab(-6, -10, 8, 20), "#FFC94A")
    return sky("#14324A", "#2E7F8F", "#F2C27A") + "".join(
        stroke(f"M{x - 330} 210Q{x - 190} {y - 70} {x - 30} {y - 9}", "#FFE9B8", 7, 0.45) + placed(shell, x, y, 1.1, 18)
        for x, y in ((330, 116), (400, 58), (470, 122))) + ridge(chance, 198, 34, 60, "#10202E")


def inferno(chance):
    def flames(height, fill):
        tongues = "".join(f"q{chance.randint(22, 40)} {-rise / 2:.0f} 22 {-rise:.0f}q34 {rise / 2:.0f} 30 {rise:.0f}"
                          for rise in (height * chance.uniform(0.6, 1) * (0.45 + math.exp(-((x - 380) / 130) ** 2)) for x in range(0, 680, 52)))
        return shape(f"M-30 204{tongues}z", fill)
    return (sky("#1F0A1A", "#7A1A24") + specks(chance, 36, "#FFB04A") + flames(135, "#C92A1E") + flames(95, "#FF7A26") + flames(55, "#FFD45C"))


def laurel(chance):
    gold = fade("#FFF0A8", "#E8A22A")
    wreath = "".join(leaf(380 + side * 68 * math.sin(math.radians(angle)), 104 + 68 * math.cos(math.radians(angle)), 38,
                          90 - side * (angle + 90 + splay), gold)
                     for side in (-1, 1) for angle in range(8, 140, 21) for splay in (-34, 22))
    return (sky("#4A1F66", "#1F0F38") + shape(around(380, 100, [20, 700, 700, 20], 14, [0, 0, 0.45, 0.45]), "#FFC94A", opacity=0.1)
            + specks(chance, 24, "#FFE08A") + wreath + shape(around(380, 102, [38, 17], 5), gold)
            + stroke("M0 8h600M0 192h600", "#FFC94A", 4))


def eclipse(chance):
    return (sky("#0E0826", "#3D1F8F", "#9A4FE0") + specks(chance, 70, "#fff") + shape(around(380, 92, [130, 50, 88, 50], 8), "#D9B8FF", opacity=0.22)
            + halo(380, 92, 55, "#F2E0FF") + shape(oval(382, 94, 51), "#0A0618") + shape(around(343, 56, [30, 5], 4), "#fff")
            + ridge(chance, 198, 44, 52, "#120A2E"))


def drawings():
    for draw in (recruit, canopy, glacier, skyline, barrage, inferno, laurel, eclipse):
        yield f"pictures/banners/banner_{draw.__name__}.svg", document(WIDTH, HEIGHT, draw(random.Random(draw.__name__)))
