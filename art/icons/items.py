"""The pictures of things that a player owns: chunky, inked and lit from above, on a 128-unit grid."""

from svg import around, document, fade, lettering, oval, placed, shape, slab, stroke

GOLD = fade("#FFEB99", "#FFC94A", "#E8921E")
DARK_GOLD = "#B96A12"
VIOLET = fade("#B9A8FF", "#805AFF", "#5630C9")
STEEL = fade("#F2F6FF", "#A9B4D6", "#6F7AA6")
WOOD = fade("#C98A4B", "#7E4823")
LINE = 5


def glint(x, y, size=10):
    return shape(around(x, y, [size, size * 0.28], 4), "#fff")


def coin(x, y, scale):
    return placed(shape(oval(0, 0, 52), GOLD, LINE / scale ** 0.6) + shape(oval(0, 0, 38), "#E8A22A")
                  + stroke("M-37 4a37 37 0 0 0 74 0", "#FFE98F", 4) + shape("M-22-17h14l8 21 8-21h14L7 26H-7z", DARK_GOLD)
                  + shape("M-22-21h14l8 21 8-21h14L7 22H-7z", "#FFF3BF"), x, y, scale)


def heap(*spots):
    return "".join(coin(*spot) for spot in spots)


def xp_badge():
    return (shape(around(64, 64, [58], 6), VIOLET, LINE) + stroke(around(64, 64, [47], 6), "#fff", 3, 0.35)
            + lettering("XP", 64, 68, 36, "#3D1F9E") + lettering("XP", 64, 64, 36, "#fff"))


def ability(pips):
    stars = "".join(shape(around(64 + 28 * (index - (pips - 1) / 2), 108, [17, 8.5], 5), GOLD, 4) for index in range(pips))
    return (shape(around(64, 60, [56, 45], 10), VIOLET, LINE) + shape(oval(64, 60, 37), fade("#2A1670", "#4B2DB8"))
            + shape("M70 26 44 65h17l-4 28 27-40H66z", fade("#FFFFFF", "#7FF0FF"), 3) + stars)


ITEMS = {
    "credits": coin(64, 64, 1.1) + glint(98, 26, 14),
    "xp": xp_badge(),
    "trophy": stroke("M34 28H14q0 34 28 36M94 28h20q0 34-28 36", "#1B1433", 17) + stroke("M34 28H14q0 34 28 36M94 28h20q0 34-28 36", "#F0A92E", 7)
    + shape("M56 76h16v16l12 10H44l12-10z", "#E8921E", LINE) + shape("M30 12h68v28q0 40-34 42Q30 80 30 40z", GOLD, LINE)
    + shape(slab(34, 100, 60, 20, 5), VIOLET, LINE) + shape(around(64, 44, [19, 9], 5), DARK_GOLD) + stroke("M39 22v20", "#fff", 5, 0.7),
    "credits_pouch": shape("M44 36 34 12q16 8 30 0 14 8 30 0L84 36z", fade("#B79BFF", "#6A45D9"), LINE)
    + shape("M46 36h36q30 26 28 56-2 26-46 26T18 92q-2-30 28-56z", VIOLET, LINE) + shape(slab(40, 31, 48, 12, 6), GOLD, 4)
    + stroke("M40 56q-11 14-11 30", "#fff", 5, 0.4) + heap((64, 82, 0.42), (107, 107, 0.3)),
    "credits_chest": shape("M20 60l4-34q2-12 14-12h52q12 0 14 12l4 34z", fade("#7E4823", "#3F2110"), LINE)
    + heap((64, 42, 0.32), (40, 54, 0.32), (88, 52, 0.32), (62, 62, 0.32)) + shape(slab(12, 62, 104, 52, 7), WOOD, LINE)
    + stroke("M16 88h96", "#5A3015", 3) + shape(slab(24, 62, 13, 52), GOLD, 4) + shape(slab(91, 62, 13, 52), GOLD, 4)
    + shape(slab(52, 68, 24, 28, 6), GOLD, 4) + shape(oval(64, 80, 4) + "M62 80h4v10h-4z", "#1B1433") + glint(104, 28),
    "credits_vault": shape(slab(14, 8, 100, 100, 14), STEEL, LINE) + shape(slab(25, 19, 78, 78, 8), fade("#5B6592", "#363C63"), 3)
    + shape(oval(64, 56, 27), GOLD, 4) + shape(around(64, 56, [8, 21, 21, 8], 6, [-0.3, -0.1, 0.1, 0.3]), DARK_GOLD)
    + shape(oval(64, 56, 7), "#FFF3BF") + heap((20, 106, 0.33), (108, 106, 0.33), (84, 110, 0.28), (44, 110, 0.28)) + glint(108, 14, 12),
    "XPBoost": placed(xp_badge(), -3, 14, 0.88) + shape("M98 6l26 30h-15v34H87V36H72z", fade("#C5FFB0", "#3CCB62"), LINE),
    "HealthPotion": shape("M52 24h24v20a40 40 0 1 1-24 0z", fade("#F3FBFF", "#B7CBE8"), LINE)
    + shape("M33 68q16-8 31 0t31 0a34 34 0 1 1-62 0z", fade("#8CF59A", "#1FA85A")) + shape(slab(53, 5, 22, 18, 4), WOOD, 4)
    + shape(slab(45, 20, 38, 11, 5), STEEL, 4) + shape("M59 78h10v10h10v10H69v10H59V98H49V88h10z", "#fff")
    + stroke("M46 57q-8 6-10 14", "#fff", 5) + glint(106, 36),
    "Shield": shape("M64 8q22 14 48 14v36q0 42-48 62Q16 100 16 58V22q26 0 48-14z", STEEL, LINE)
    + shape("M64 21q17 10 37 11v26q0 32-37 50Q27 90 27 58V32q20-1 37-11z", fade("#8FF3F0", "#1D9FC4"))
    + shape("M64 21q17 10 37 11v26q0 32-37 50z", "#0B3A66", opacity=0.25) + shape(around(64, 61, [25, 9], 4), "#fff"),
    "Ability1": ability(1),
    "Ability2": ability(2),
}


def drawings():
    for name, body in ITEMS.items():
        yield f"icons/items/{name}.svg", document(128, 128, body)
