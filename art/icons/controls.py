"""A key cap or a pad button for each picture that content/data/control_pictures.json names."""

import json
import re

from interface import ICONS, line, ring, white
from svg import CONTENT, document, fade, lettering, oval, placed, shape, slab

LABELS = {
    "semicolon": ";", "openSquareBracket": "[", "closeSquareBracket": "]", "comma": ",", "dot": ".", "minus": "-",
    "equalTo": "=", "greaterThan": ">", "lessThan": "<", "forwardSlash": "/", "backSlash": "\\", "backquote": "`",
    "quote": "'", "colon": ":", "question": "?", "spacebar": "Space", "backspace": "Back", "capsLock": "Caps",
    "insert": "Ins", "delete": "Del", "mouseLeft": "LMB", "mouseRight": "RMB", "mouseMiddle": "MMB",
    "mouseWheelUp": "Wh +", "mouseWheelDown": "Wh -",
    "buttonSouth": "A", "buttonEast": "B", "buttonWest": "X", "buttonNorth": "Y", "startButton": "Start",
    "selectButton": "Sel", "leftTrigger": "LT", "rightTrigger": "RT", "leftShoulder": "LB", "rightShoulder": "RB",
    "leftStick": "L", "rightStick": "R", "leftStickPress": "L3", "rightStickPress": "R3",
}
SIGNS = {"dpad": ICONS["plus"]} | {name: ICONS[f"chevron_{way}"] for way in ("up", "down", "left", "right")
                                   for name in (f"{way}Arrow", f"dpad{way.title()}")}
SHAPES = {"buttonSouth": ICONS["close"], "buttonEast": ring(24, 24, 15), "buttonWest": line("M11 11h26v26H11z"),
          "buttonNorth": line("M24 8 40 36H8z")}


def face(name, signs):
    if name in signs:
        return placed(white(signs[name]), 14, 14, 0.75)
    label = LABELS.get(name) or re.sub("^(Alpha|left|right)", "", name).replace("numpad", "N")
    return lettering(label[0].upper() + label[1:], 32, 32, min(24, 50 / len(label)), "#fff")


def drawings():
    names = json.loads((CONTENT / "data/control_pictures.json").read_text())
    cap, button = slab(3, 3, 58, 58, 12), oval(32, 32, 29)
    for folder, device, outline, signs in (("keyboard", "keyboardMouse", cap, SIGNS), ("pad_letters", "gamepad", button, SIGNS),
                                           ("pad_shapes", "gamepad", button, SIGNS | SHAPES)):
        for name in names[device].values():
            yield f"icons/controls/{folder}/{name}.svg", document(64, 64, shape(outline, fade("#4A4A7A", "#2A2A4A"), 3) + face(name, signs))
