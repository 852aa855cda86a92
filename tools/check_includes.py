#!/usr/bin/env python3
"""Fails when a folder includes one above it, or an outside library shows through a folder that should hide it."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# From the ground up. Folders that share a floor never meet.
FLOORS = [["base"], ["relay"], ["services", "engine"], ["net"], ["backend"], ["wallet"], ["kit"], ["catalog"],
          ["avatar"], ["session"], ["profile"], ["menu", "match"]]
FLOOR_OF = {folder: height for height, folders in enumerate(FLOORS) for folder in folders}

# Where each outside library's headers may be included.
OWNERS = {
    r"SDL": ["src/engine/platform"],
    r"GLES": ["src/engine/render"],
    r"tiny_gltf": ["src/engine/render", "src/engine/animation"],
    r"bt[A-Z]|Bullet|LinearMath": ["src/engine/physics"],
    r"AL/|stb": ["src/engine/audio"],
    r"enet/": ["src/relay"],
    r"curl/": ["src/engine/platform", "src/services"],
    r"httplib": ["src/services", "src/wallet"],
    r"sqlite3|sodium": ["src/services"],
    r"libsecret": ["src/engine/platform"],
    r"webkit2/|gtk/": ["apps/webview"],
}


def may_include(path, target):
    if target not in FLOOR_OF:
        return path.parts[0] == "apps"
    if target == "services":
        return path.parts[1] in ("services", "server")
    return path.parts[0] == "apps" or target == path.parts[1] or FLOOR_OF[target] < FLOOR_OF[path.parts[1]]


def faults(path):
    for bracket, header in re.findall(r'^#include ([<"])([^>"]+)', (ROOT / path).read_text(), re.MULTILINE):
        if bracket == '"' and not may_include(path, header.split("/")[0]):
            yield f"{path}: may not include {header}"
        for pattern, owners in OWNERS.items():
            if bracket == "<" and re.match(pattern, header) and not any(path.is_relative_to(o) for o in owners):
                yield f"{path}: <{header}> belongs in {' or '.join(owners)}"


def main():
    paths = (p.relative_to(ROOT) for top in ("src", "apps") for p in (ROOT / top).rglob("*"))
    found = [fault for path in sorted(paths) if path.suffix in (".h", ".cpp") for fault in faults(path)]
    for fault in found:
        print(fault, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
