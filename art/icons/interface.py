"""The interface's white icons: round-capped lines of one weight on a 48-unit grid, which the game tints."""

from svg import around, document


def line(path):
    return f'<path d="{path}"/>'


def solid(path):
    return f'<path d="{path}" fill="#fff"/>'


def ring(x, y, radius):
    return f'<circle cx="{x}" cy="{y}" r="{radius}"/>'


def dot(x, y, radius=2.8):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="#fff" stroke="none"/>'


def frame(x, y, width, height, radius=4):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}"/>'


ICONS = {
    "aim": ring(24, 24, 14) + line("M24 4v11M24 33v11M4 24h11M33 24h11") + dot(24, 24),
    "armour": line("M17 7q7 7 14 0l12 7-4 10-5-2v19H14V22l-5 2-4-10z"),
    "back": line("M41 24H8M21 10 7 24l14 14"),
    "backpack": line("M10 24q0-13 14-13t14 13v14q0 5-5 5H15q-5 0-5-5zM18 11q0-6 6-6t6 6M17 42V30h14v12M20 21h8"),
    "bolt": solid("M27 5 11 27h11l-2 16 17-23H25z"),
    "check": line("M9 25l10 10 20-22"),
    "chevron_down": line("M11 18l13 13 13-13"),
    "chevron_left": line("M30 11 17 24l13 13"),
    "chevron_right": line("M18 11l13 13-13 13"),
    "chevron_up": line("M11 30l13-13 13 13"),
    "clock": ring(24, 24, 18) + line("M24 14v11l7 4"),
    "close": line("M12 12l24 24M36 12 12 36"),
    "console": frame(5, 8, 38, 32) + line("M14 19l6 5-6 5M26 30h8"),
    "copy": frame(17, 17, 25, 25) + line("M9 31q-3-1-3-4V10q0-4 4-4h17q3 0 4 3"),
    "crouch": line("M24 6v23M13 19l11 11 11-11M10 41h28"),
    "edit": line("M7 41l2-10L32 8q3-3 6 0l2 2q3 3 0 6L17 39zM28 12l8 8"),
    "eye": line("M4 24q8-14 20-14t20 14q-8 14-20 14T4 24z") + dot(24, 24, 6.5),
    "fire": solid(around(24, 24, [20, 9.5, 15, 9.5], 4)),
    "gauge": line("M10 38A19 19 0 1 1 38 38M24 27l8-10") + dot(24, 27, 4),
    "gift": line("M9 24v18h30V24M24 15v27M24 15c-3-12-14-10-11-3 1 3 6 3 11 3s10 0 11-3c3-7-8-9-11 3") + frame(6, 15, 36, 9, 2),
    "globe": ring(24, 24, 19) + line("M5 24h38M24 5q-17 19 0 38M24 5q17 19 0 38"),
    "heart": solid("M24 40C-3 22 12 0 24 16 36 0 51 22 24 40z"),
    "home": line("M5 23 24 6l19 17M10 20v22h10V30h8v12h10V20"),
    "info": ring(24, 24, 19) + line("M24 23v11") + dot(24, 15),
    "jump": line("M24 31V7M13 17 24 6l11 11M10 41h28"),
    "key": ring(15, 33, 9) + line("M22 26 41 7M35 13l7 7M29 19l4 4"),
    "leave": line("M20 7h-9q-4 0-4 4v26q0 4 4 4h9M19 24h23M33 14l10 10-10 10"),
    "link": line("M20 26q7 8 14 1l6-6c8-9-4-21-13-13l-2 2M28 22q-7-8-14-1l-6 6c-8 9 4 21 13 13l2-2"),
    "lock": frame(9, 21, 30, 22) + line("M15 21v-6c0-13 18-13 18 0v6M24 30v4"),
    "mail": frame(5, 9, 38, 30) + line("M7 13l17 13 17-13"),
    "menu": line("M8 12h32M8 24h32M8 36h32"),
    "minus": line("M10 24h28"),
    "music": line("M18 36V10l22-4v26") + dot(13, 36, 7) + dot(35, 32, 7),
    "objectives": line("M6 12l4 4 7-8M6 26l4 4 7-8M25 12h17M25 26h17M25 39h17") + dot(11, 39, 3.4),
    "play": solid("M14 8l25 16-25 16z"),
    "plus": line("M10 24h28M24 10v28"),
    "refresh": line("M40 19A17 17 0 1 0 39 32M41 7v12H29"),
    "send": line("M43 5 5 20l16 7 7 16zM43 5 21 27"),
    "settings": line(around(24, 24, [14.5, 20, 20, 14.5], 6, [-0.3, -0.17, 0.17, 0.3])) + ring(24, 24, 5.5),
    "shield": solid("M24 6l15 5v12q0 13-15 19Q9 36 9 23V11z"),
    "shop": line("M9 16h30l2 26H7zM17 22v-9c0-10 14-10 14 0v9"),
    "skull": line("M15 42v-7C-1 25 7 5 24 5s25 20 9 30v7zM24 42v-4") + dot(17, 23, 4.4) + dot(31, 23, 4.4),
    "sound": solid("M6 19h7l10-9v28l-10-9H6z") + line("M31 18q5 6 0 12M37 11q11 13 0 26"),
    "star": solid(around(24, 24, [19, 9], 5)),
    "swords": line("M7 7l29 29M41 7 12 36M7 7h7M7 7v7M41 7h-7M41 7v7M29 38l9-9M19 38l-9-9M36 36l5 5M12 36l-5 5"),
    "team": ring(18, 15, 7.5) + line("M4 41q0-12 14-12t14 12M32 8c8 2 8 12 0 14M38 30q6 3 6 11"),
    "trash": line("M7 13h34M18 13V6h12v7M11 13l2 29h22l2-29M20 22v11M28 22v11"),
    "trophy": line("M14 6h20v13c0 15-20 15-20 0zM14 11H6q0 12 9 12M34 11h8q0 12-9 12M24 31v10M15 42h18"),
    "user": ring(24, 15, 9) + line("M8 42q0-11 16-11t16 11"),
    "wallet": frame(5, 13, 38, 28) + line("M6 15q0-8 7-8h22v6") + dot(33, 27, 3.2),
    "warning": line("M24 6 44 41H4zM24 19v9") + dot(24, 34.5, 2.5),
}

# Drawn over the whole joystick, and so much finer.
STICK_MARKS = line("M22 5l2-2 2 2M22 43l2 2 2-2M5 22l-2 2 2 2M43 22l2 2-2 2")


def white(body, weight=4.4):
    return f'<g fill="none" stroke="#fff" stroke-width="{weight}">{body}</g>'


def drawings():
    for name, body in ICONS.items():
        yield f"icons/ui/{name}.svg", document(48, 48, white(body))
    yield "icons/ui/stick_marks.svg", document(48, 48, white(STICK_MARKS, 0.9))
