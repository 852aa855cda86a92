"""Renders shapes with Cycles, lit as the game lights them."""
from math import radians

import bpy
import numpy as np

from kit.colour import linear
from kit.gltf import surface
from kit.scene import Lighting
from kit.space import looking, rotation

# For anything shown by itself, in a picture or in a preview.
SHOWROOM = Lighting(towards_sun=(-0.5, 0.65, 0.8), sun=(0.85, 0.76, 0.62), sky_light=(0.52, 0.55, 0.72),
                    ground_light=(0.36, 0.3, 0.4), zenith="#241B45", horizon="#46358C", fog=(100, 200))
GLOSS = 0.05


class Studio:
    """Blender's scene is used in the files' own space, Y up. The background is transparent."""

    def __init__(self):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self.scene = bpy.context.scene
        self._set_up_renderer()
        self.material = _material()
        self.scene.camera = self._add(bpy.data.cameras.new("Camera"))
        self.add_sun(SHOWROOM.towards_sun, SHOWROOM.sun)

    def add_sun(self, towards, colour):
        sun = bpy.data.lights.new("Sun", "SUN")
        colour = linear(colour)
        sun.color, sun.energy, sun.angle = colour / colour.max(), colour.max() * np.pi, radians(3)
        self._add(sun).matrix_world = looking((0, 0, 0), towards)

    def add(self, shape):
        mesh = bpy.data.meshes.new("Shape")
        mesh.from_pydata(shape.points.reshape(-1, 3).tolist(), [], np.arange(len(shape) * 3).reshape(-1, 3).tolist())
        mesh.polygons.foreach_set("use_smooth", [True] * len(shape))
        mesh.use_auto_smooth = True
        mesh.normals_split_custom_set(shape.normals.reshape(-1, 3).tolist())
        surfaces = {name: surface(name) for name in set(shape.materials)}
        base = np.array([surfaces[name][0] for name in shape.materials])[:, None] * shape.colours.clip(0, 1)
        emitted = np.repeat([surfaces[name][1] for name in shape.materials], 3, 0)
        for name, values in (("Base", base), ("Emitted", emitted)):
            mesh.attributes.new(name, "FLOAT_VECTOR", "POINT").data.foreach_set("vector", values.ravel())
        mesh.materials.append(self.material)
        self._add(mesh)

    def shoot(self, file, view, fov, size, samples):
        """Writes a PNG seen along the +Z of the frame `view`; `fov` is vertical."""
        camera, render = self.scene.camera, self.scene.render
        camera.matrix_world = view @ rotation(y=180)
        camera.data.sensor_fit, camera.data.clip_end = "VERTICAL", 2000
        camera.data.angle_y = radians(fov)
        render.resolution_x, render.resolution_y = size
        render.filepath = str(file)
        self.scene.cycles.samples = samples
        bpy.ops.render.render(write_still=True)

    def _add(self, data):
        added = bpy.data.objects.new(data.name, data)
        self.scene.collection.objects.link(added)
        return added

    def _set_up_renderer(self):
        render, cycles = self.scene.render, self.scene.cycles
        render.engine, render.film_transparent, render.dither_intensity = "CYCLES", True, 0
        render.image_settings.compression = 100
        for stamp in (name for name in dir(render) if name.startswith("use_stamp")):
            setattr(render, stamp, False)  # Dates and timings would make every file differ from the last.
        cycles.use_denoising, cycles.max_bounces, cycles.filter_width = False, 0, 1.2
        self.scene.view_settings.view_transform = "Standard"


def _material():
    material = bpy.data.materials.new("Surface")
    material.use_nodes = True
    tree = material.node_tree
    tree.nodes.clear()

    def node(kind, *inputs, output=0, **settings):
        made = tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(made, name, value)
        for socket, value in zip(made.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, socket)
            else:
                socket.default_value = value
        return made.outputs[output] if made.outputs else None

    base, emitted = (node("Attribute", attribute_name=name, output="Vector") for name in ("Base", "Emitted"))
    up = node("SeparateXYZ", node("NewGeometry", output="Normal"), output="Y")
    ambient = node("MixRGB", node("MapRange", up, -1, 1), (*SHOWROOM.ground_light, 1), (*SHOWROOM.sky_light, 1))
    unlit = node("Emission", node("VectorMath", base, ambient, emitted, operation="MULTIPLY_ADD"))
    lit = node("AddShader", node("BsdfDiffuse", base), node("BsdfGlossy", (GLOSS, GLOSS, GLOSS, 1), 0.45))
    node("OutputMaterial", node("AddShader", unlit, lit))
    material.cycles.emission_sampling = "NONE"
    return material
