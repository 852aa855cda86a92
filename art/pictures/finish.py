"""Work on rendered pixels: rows of sRGB colour, multiplied by alpha, and alpha. The lowest row comes first."""
import bpy
import numpy as np

from kit.colour import ease

SIZE = 256
WORKING_SIZE = 2 * SIZE
INK = "#17122B"


def load(file):
    image = bpy.data.images.load(str(file))
    pixels = np.reshape(image.pixels[:], (*image.size, 4))
    pixels[..., :3] *= pixels[..., 3:]
    return pixels


def save(pixels, file):
    pixels = pixels.reshape(SIZE, 2, SIZE, 2, 4).mean((1, 3))
    alpha = pixels[..., 3:]
    pixels[..., :3] = np.where(alpha > 0, pixels[..., :3] / np.maximum(alpha, 1e-6), _encoded(INK))
    image = bpy.data.images.new("Picture", SIZE, SIZE, alpha=True)
    image.pixels = pixels.ravel().tolist()
    file.parent.mkdir(parents=True, exist_ok=True)
    image.save_render(str(file))


def over(front, back):
    return front + back * (1 - front[..., 3:])


def outlined(pixels, width=5):
    """With a dark line round it, so that it stands out on any panel."""
    padded = np.pad(pixels[..., 3], width)
    reach = range(-width, width + 1)
    shifted = [padded[width + y:, width + x:][:WORKING_SIZE, :WORKING_SIZE] for x in reach for y in reach
               if x * x + y * y <= width * width + 1]
    return over(pixels, np.max(shifted, 0)[..., None] * (*_encoded(INK), 1))


def sunburst(middle, edge):
    x, y = np.meshgrid(*[np.linspace(-1, 1, WORKING_SIZE)] * 2)
    rays = ease(np.sin(np.arctan2(y, x) * 11), -0.05, 0.05)
    share = np.clip(np.hypot(x, y) * (0.85 - 0.17 * rays) - 0.12, 0, 1)[..., None]
    return np.append(_encoded(middle), 1) * (1 - share) + np.append(_encoded(edge), 1) * share


def _encoded(colour):
    return np.array(list(bytes.fromhex(colour[1:]))) / 255
