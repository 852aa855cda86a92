#pragma once

#include "base/color.h"
#include "engine/scene/bounds.h"
#include "engine/scene/layers.h"
#include "engine/scene/roster.h"

namespace Quorvane {

class Lighting;
class Texture;

enum class Background {
    Sky,
    Colour,   // which may be clear, in a texture
    Overlay,  // what it sees is drawn over the earlier cameras' picture, through their walls
};

// Draws the world from its object, to the screen or into a texture.
class Camera final : public Listed<Camera> {
public:
    // The earliest running one that draws to the screen and is no overlay; it is also the ears. Empty when there is
    // none.
    static Camera* Main();

    float fieldOfView = 55;      // vertical
    float orthographicSize = 0;  // above zero, half the height that it sees, without perspective
    float nearPlane = 0.15f;
    float farPlane = 700;
    LayerMask layers = kAllLayers;
    Background background = Background::Sky;
    Color backgroundColour = kClear;
    Handle<Lighting> lighting;  // empty: the nearest

    // Show it in an image. It is drawn while the camera runs, so hide the camera along with the image.
    std::shared_ptr<Texture> target;
    float redrawInterval = 0;  // the least real seconds between two pictures in the target

    Int2 PixelSize() const;
    Mat4 View() const;
    Mat4 Projection() const;

    // The viewport runs from (0, 0) at the bottom left to (1, 1). Pixels count from there too, as a pointer's do.
    Ray ViewportRay(Vec2 point = Vec2(0.5f)) const;
    Ray PixelRay(Vec2 pixel) const { return ViewportRay(pixel / Vec2(PixelSize())); }
    // Z is how far ahead of the camera the point lies; X and Y mean nothing unless that is positive.
    Vec3 ToViewport(Vec3 worldPoint) const;

    // For the painter: true when it is time for a new picture, which is then taken as drawn.
    bool TakeTurn();

    void OnLateFrame() override;

private:
    // Half of what it sees: in metres when orthographic, otherwise for each metre of depth.
    Vec2 HalfExtent() const;

    double nextRedraw = 0;
};

// The device's picture as a whole: `Service<PictureSettings>()`.
struct PictureSettings {
    float saturation = 10;  // -100 is grey, 0 as modelled; the screen's cameras only, and no overlay
    bool smoothEdges = true;
    bool shadows = true;
};

}  // namespace Quorvane
