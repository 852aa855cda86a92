"""Writes nodes and clips as binary glTF 2.0: the same bytes from the same model."""
import json
import struct
from collections import defaultdict
from pathlib import Path

import numpy as np

from kit.colour import linear
from kit.space import unit

CONTENT = Path(__file__).resolve().parents[2] / "content"
VERTICES, INDICES = 34962, 34963
COMPONENTS = {"uint8": 5121, "uint16": 5123, "float32": 5126}
TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
TEAMLESS = "#F2E9D8"


def write(path, nodes, bones=None, clips=()):
    """`path` is under content/models. `bones` maps each joint's name, in order, to its rest frame in the model."""
    document = _Document()
    document.lists["scenes"].append({"nodes": [document.add_node(node) for node in nodes]})
    if bones:
        document.add_skin(bones)
    for clip in clips:
        document.add_clip(clip)
    file = CONTENT / "models" / f"{path}.glb"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(document.packed())
    print(f"wrote models/{path}.glb: {document.triangles} triangles, {file.stat().st_size // 1024} KB")


def surface(material):
    """The base colour and the emitted colour that a material's name stands for."""
    kind, _, colour = material.partition("_")
    base = linear({"Team": TEAMLESS, "Veil": "#000000"}.get(kind, "#FFFFFF"))
    return base, linear("#" + colour) * 0.85 if colour else np.zeros(3)


def _is_veil(material):
    return material.startswith("Veil_")


def _numbers(values):
    return [round(float(value), 6) + 0.0 for value in values]


def _xyzw(quaternion):
    return quaternion.x, quaternion.y, quaternion.z, quaternion.w


class _Document:

    def __init__(self):
        self.lists = defaultdict(list)
        self.buffer = bytearray()
        self.accessors = {}
        self.triangles = 0

    def add_node(self, node):
        position, turn, _ = node.matrix.decompose()
        entry = {"name": node.name}
        index = self._add("nodes", entry)
        if position.length:
            entry["translation"] = _numbers(position)
        if turn.angle:
            entry["rotation"] = _numbers(_xyzw(turn))
        if node.shape:
            entry["mesh"] = self._add_mesh(node)
        if node.skinned:
            entry["skin"] = 0
        if node.extras:
            entry["extras"] = node.extras
        if node.children:
            entry["children"] = [self.add_node(child) for child in node.children]
        return index

    def add_skin(self, bones):
        unbinds = np.array([np.array(rest.inverted()).T.ravel() for rest in bones.values()]).round(6)
        joints = [self._find("nodes", name) for name in bones]
        self._add("skins", {"joints": joints, "skeleton": joints[0], "inverseBindMatrices": self._floats(unbinds)})

    def add_clip(self, clip):
        samplers, channels = [], []
        for name in clip.frames[0]:
            turns = [frame[name].to_quaternion() for frame in clip.frames]
            for before, turn in zip(turns, turns[1:]):
                if before.dot(turn) < 0:
                    turn.negate()
            tracks = {"translation": [frame[name].translation for frame in clip.frames],
                      "rotation": [_xyzw(turn) for turn in turns]}
            for path, values in tracks.items():
                channels.append({"sampler": len(samplers), "target": {"node": self._find("nodes", name), "path": path}})
                samplers.append(self._sampler(np.array(values).round(5), clip.seconds))
        self._add("animations", {"name": clip.name, "samplers": samplers, "channels": channels, "extras": clip.extras})

    def packed(self):
        header = {"asset": {"version": "2.0", "generator": "Vantrel art/build"}, "scene": 0,
                  "buffers": [{"byteLength": len(self.buffer)}]}
        text = json.dumps({**header, **self.lists}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.buffer), b"BIN\0")
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks) + len(self.buffer)) + chunks + self.buffer

    def _add(self, kind, entry):
        self.lists[kind].append(entry)
        return len(self.lists[kind]) - 1

    def _find(self, kind, name):
        return next((index for index, entry in enumerate(self.lists[kind]) if entry["name"] == name), None)

    def _sampler(self, values, seconds):
        if np.ptp(values, axis=0).max() < 1e-4:
            values = values[[0, 0]]
        times = np.linspace(0, seconds, len(values))[:, None]
        return {"input": self._floats(times, bounded=True), "output": self._floats(values), "interpolation": "LINEAR"}

    def _add_mesh(self, node):
        shape = node.shape
        self.triangles += len(shape)
        primitives = [self._primitive(shape.only(shape.materials == material), material, node.skinned)
                      for material in sorted(set(shape.materials))]
        return self._add("meshes", {"name": node.name, "primitives": primitives})

    def _primitive(self, shape, material, skinned):
        parts = [shape.points.round(4), shape.normals.round(2), shape.colours.clip(0, 1).round(3), shape.skin.round(3)]
        corners = np.concatenate(parts, -1).reshape(-1, 12) + 0.0
        # Vertices are stored in the order of their first use, which suits a vertex cache.
        _, firsts, shared = np.unique(corners, axis=0, return_index=True, return_inverse=True)
        points, normals, colours, skin = np.hsplit(corners[np.sort(firsts)], 4)
        indices = firsts.argsort().argsort()[shared]
        if len(points) >= 0xFFFF:
            raise ValueError(f"{len(points)} vertices of {material} are too many for one mesh")
        rgba = np.column_stack([colours, colours[:, 0] if _is_veil(material) else np.ones(len(colours))])
        attributes = {"POSITION": self._floats(points, VERTICES, bounded=True),
                      "NORMAL": self._floats(unit(normals), VERTICES),
                      "COLOR_0": self._accessor((rgba * 0xFFFF).round().astype("uint16"), VERTICES, normalized=True)}
        if skinned:
            attributes.update(self._skin_attributes(skin))
        return {"attributes": attributes, "indices": self._accessor(indices.astype("uint16")[:, None], INDICES),
                "material": self._material(material)}

    def _skin_attributes(self, skin):
        spare = np.zeros((len(skin), 2))
        weights = np.column_stack([1 - skin[:, 2], skin[:, 2], spare])
        joints = np.column_stack([skin[:, :2], spare]) * (weights > 0)
        return {"JOINTS_0": self._accessor(joints.astype("uint8"), VERTICES),
                "WEIGHTS_0": self._floats(weights, VERTICES)}

    def _material(self, name):
        if (index := self._find("materials", name)) is not None:
            return index
        base, emitted = surface(name)
        return self._add("materials",
                         {"name": name, "emissiveFactor": _numbers(emitted),
                          "doubleSided": name == "Foliage" or _is_veil(name), "alphaMode": "BLEND" if _is_veil(name)
                          else "OPAQUE", "pbrMetallicRoughness": {"baseColorFactor": _numbers((*base, 1)),
                                                                  "metallicFactor": 0, "roughnessFactor": 0.85}})

    def _floats(self, values, target=None, bounded=False):
        values = (values + 0.0).astype("float32")
        bounds = {"min": values.min(0).tolist(), "max": values.max(0).tolist()} if bounded else {}
        return self._accessor(values, target, **bounds)

    def _accessor(self, values, target=None, **details):
        """Equal arrays are stored once."""
        data = values.tobytes()
        key = data, values.shape, target, tuple(details)
        if key not in self.accessors:
            view = {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": len(data)}
            self.buffer += data + bytes(-len(data) % 4)
            self.accessors[key] = self._add(
                "accessors", {"bufferView": self._add("bufferViews", {**view, "target": target} if target else view),
                              "componentType": COMPONENTS[values.dtype.name], "count": len(values),
                              "type": TYPES[values.shape[1]], **details})
        return self.accessors[key]
