"""Renders shapes with Cycles, lit as the game lights them."""
from math import radians

import bpy
import numpy as np

from kit.colour import linear
from kit.gltf import is_veil, surface
from kit.scene import Lighting
from kit.space import looking, rotation

# For anything shown by itself, in a picture or in a preview.
SHOWROOM = Lighting(towards_sun=(-0.5, 0.65, 0.8), sun=(0.85, 0.76, 0.62), sky_light=(0.52, 0.55, 0.72),
                    ground_light=(0.36, 0.3, 0.4), zenith="#241B45", horizon="#46358C", fog=(100, 200))


class Studio:
    """Blender's scene is used in the files' own space, Y up. Without `outdoors` there is neither sky nor fog."""

    def __init__(self, lighting, outdoors=False, gloss=0.0):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self.scene = bpy.context.scene
        self.lighting = lighting
        self._set_up_renderer(outdoors)
        self.material = self._material(outdoors, gloss)
        self.scene.camera = self._add(bpy.data.cameras.new("Camera"))
        self.add_sun(lighting.towards_sun, lighting.sun)
        if outdoors:
            self._add_sky()

    def add_sun(self, towards, colour):
        sun = bpy.data.lights.new("Sun", "SUN")
        colour = linear(colour)
        sun.color, sun.energy, sun.angle = colour / colour.max(), colour.max() * np.pi, radians(3)
        self._add(sun).matrix_world = looking((0, 0, 0), towards)

    def add(self, shape, shadows=True):
        mesh = bpy.data.meshes.new("Shape")
        mesh.from_pydata(shape.points.reshape(-1, 3).tolist(), [], np.arange(len(shape) * 3).reshape(-1, 3).tolist())
        mesh.polygons.foreach_set("use_smooth", [True] * len(shape))
        mesh.use_auto_smooth = True
        mesh.normals_split_custom_set(shape.normals.reshape(-1, 3).tolist())
        surfaces = {name: surface(name) for name in set(shape.materials)}
        base = np.array([surfaces[name][0] for name in shape.materials])[:, None] * shape.colours.clip(0, 1)
        emitted = np.repeat([surfaces[name][1] for name in shape.materials], 3, 0)
        clear = np.array([is_veil(name) for name in shape.materials])[:, None, None] * (1 - shape.colours)
        for name, values in (("Base", base), ("Emitted", emitted), ("Clear", clear)):
            mesh.attributes.new(name, "FLOAT_VECTOR", "POINT").data.foreach_set("vector", values.ravel())
        mesh.materials.append(self.material)
        self._add(mesh).visible_shadow = shadows

    def shoot(self, file, view, fov, size, samples=8):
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

    def _set_up_renderer(self, outdoors):
        render, cycles = self.scene.render, self.scene.cycles
        render.engine, render.film_transparent, render.dither_intensity = "CYCLES", not outdoors, 0
        render.image_settings.compression = 100
        for stamp in (name for name in dir(render) if name.startswith("use_stamp")):
            setattr(render, stamp, False)  # Dates and timings would make every file differ from the last.
        cycles.use_denoising, cycles.max_bounces, cycles.filter_width = False, 0, 1.2
        self.scene.view_settings.view_transform = "Standard"

    def _material(self, outdoors, gloss):
        material = bpy.data.materials.new("Surface")
        material.cycles.emission_sampling = "NONE"
        graph, light = _Graph(material), self.lighting
        base, emitted, clear = (graph.node("Attribute", attribute_name=name, output="Vector")
                                for name in ("Base", "Emitted", "Clear"))
        up = graph.node("SeparateXYZ", graph.node("NewGeometry", output="Normal"), output="Y")
        ambient = graph.blend(graph.node("MapRange", up, -1, 1), light.ground_light, light.sky_light)
        unlit = graph.node("VectorMath", base, ambient, emitted, operation="MULTIPLY_ADD")
        shader = graph.node("AddShader", graph.node("Emission", unlit), graph.node("BsdfDiffuse", base))
        if gloss:
            shader = graph.node("AddShader", shader, graph.node("BsdfGlossy", (gloss, gloss, gloss, 1), 0.45))
        if outdoors:
            fog = graph.node("MapRange", graph.node("CameraData", output="View Distance"), *light.fog)
            shader = graph.node("MixShader", fog, shader, graph.node("Emission", (*linear(light.horizon), 1)))
        graph.finish("OutputMaterial", graph.node("MixShader", clear, shader, graph.node("BsdfTransparent")))
        return material

    def _add_sky(self):
        self.scene.world = bpy.data.worlds.new("Sky")
        self.scene.world.cycles_visibility.diffuse = False
        self.scene.world.cycles.sampling_method = "NONE"
        graph = _Graph(self.scene.world)
        up = graph.node("SeparateXYZ", graph.node("TexCoord"), output="Y")
        lowness = graph.node("Math", graph.node("MapRange", up, 1, 0), 3, operation="POWER")
        graph.finish("OutputWorld", graph.node("Background", graph.blend(lowness, self.lighting.zenith, self.lighting.horizon)))


class _Graph:
    """Builds shader nodes as nested calls."""

    def __init__(self, owner):
        owner.use_nodes = True
        self.tree = owner.node_tree
        self.tree.nodes.clear()

    def node(self, kind, *inputs, output=0, **settings):
        node = self.tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(node, name, value)
        for socket, value in zip(node.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, socket)
            else:
                socket.default_value = value
        return node.outputs[output]

    def blend(self, share, first, second):
        return self.node("MixRGB", share, (*linear(first), 1), (*linear(second), 1))

    def finish(self, kind, shader):
        self.tree.links.new(shader, self.tree.nodes.new("ShaderNode" + kind).inputs[0])
