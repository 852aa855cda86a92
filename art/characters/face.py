"""Features laid onto the front of a head. Outlines are (x, y) in the skull's frame."""
import numpy as np
from mathutils import Vector

from kit.shape import Shape
from kit.solids import strip, tube

INK, WHITE = "#1B1526", "#FFFDF5"


def oval(x, y, half_width, half_height=None, sides=8):
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    return np.stack([x + np.cos(angles) * half_width, y + np.sin(angles) * (half_height or half_width)], 1)


class Face:

    def __init__(self, head):
        self.tree = head.tree()

    def onto(self, points, lift):
        """Where the points fall on the head from the front, raised by `lift`."""
        return np.array([self._landing(x, y) for x, y in points]) + (0, 0, lift)

    def patch(self, outline, lift=0.012):
        """A slight dome over an anticlockwise outline, from whose middle all of it can be seen."""
        rim, middle = self.onto(outline, lift), self.onto([np.mean(outline, 0)], lift + 0.004)[0]
        return Shape.of([(middle, a, b) for a, b in zip(rim, np.roll(rim, -1, 0))]).smooth()

    def band(self, lower, upper, lift=0.012):
        """Between two rows that run towards +X; it follows the head round."""
        return strip(self.onto(lower, lift), self.onto(upper, lift)).smooth()

    def ridge(self, path, radii, lift=0.008, sides=4):
        return tube(self.onto(path, lift), radii, sides)

    def eyes(self, outline, iris, white=WHITE, pupil=0.034):
        """Both eyes, from the outline of the left."""
        outline = np.array(outline)
        x, y = outline.mean(0)
        liner = (outline - (x, y)) * 1.17 + (x, y + 0.003)
        x -= 0.01
        eye = (self.patch(liner, 0.008).paint(INK) + self.patch(outline, 0.014).paint(white)
               + self.patch(oval(x, y, pupil, pupil * 1.22), 0.023).fade(iris, INK)
               + self.patch(oval(x, y, pupil * 0.5, pupil * 0.75, 6), 0.029).paint(INK))
        glint = self.patch(oval(x + pupil * 0.35, y + pupil * 0.5, pupil * 0.34, sides=5), 0.035).paint(WHITE)
        return (eye + glint).paired()

    def _landing(self, x, y):
        hit = self.tree.ray_cast(Vector((x, y, 1)), Vector((0, 0, -1)))[0]
        return hit or self.tree.find_nearest(Vector((x, y, 0.05)))[0]
