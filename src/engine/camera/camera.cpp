/*
 * Turns an object's place and rotation into the matrices, rays and viewport points of a camera.
 * HalfExtent is the common base of the projection, ViewportRay and ToViewport, so picking agrees
 * with the picture.
 */
#include "engine/camera/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/audio/mixer.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace Quorvane {

Camera* Camera::Main() {
    for (Camera* camera : Running()) {
        if (!camera->target && camera->background != Background::Overlay) return camera;
    }
    return nullptr;
}

Int2 Camera::PixelSize() const {
    // At least one pixel each way, so that the aspect ratio never divides by zero.
    return glm::max(target ? target->Size() : Service<Screen>().size, 1);
}

Mat4 Camera::View() const {
    // The object's scale is left out, so scaling it does not distort the view.
    return glm::affineInverse(Compose(GetObject().Position(), GetObject().Rotation(), Vec3(1)));
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtent();
    if (orthographicSize > 0) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    return glm::perspectiveLH_NO(Radians(fieldOfView), half.x / half.y, nearPlane, farPlane);
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Object& eye = GetObject();
    const Vec3 aside = eye.Rotation() * Vec3((point * 2.f - 1.f) * HalfExtent(), 0);
    // Without perspective the rays are parallel and start at different points; with it they share
    // the eye and spread.
    if (orthographicSize > 0) return {eye.Position() + aside, eye.Forward()};
    return {eye.Position(), Normalized(eye.Forward() + aside)};
}

Vec3 Camera::ToViewport(Vec3 worldPoint) const {
    const Vec3 seen = Inverse(GetObject().Rotation()) * (worldPoint - GetObject().Position());
    // The small least depth avoids dividing by zero, while the depth returned stays unclamped.
    const Vec2 aside = Vec2(seen) / HalfExtent() / (orthographicSize > 0 ? 1 : std::max(seen.z, 1e-4f));
    return {(aside + 1.f) / 2.f, seen.z};
}

bool Camera::TakeTurn() {
    if (Time().realTime < nextRedraw) return false;
    // Counted from now, so a late picture is not followed by a rush to catch up.
    nextRedraw = Time().realTime + redrawInterval;
    return true;
}

void Camera::OnLateFrame() {
    if (Main() == this) Service<Mixer>().listener = GetObject();
}

Vec2 Camera::HalfExtent() const {
    const Vec2 size = PixelSize();
    // A vertical field of 55 degrees gives tan(27.5) = 0.52, so 10 metres ahead it sees 5.2 metres
    // up and down.
    return Vec2(size.x / size.y, 1) * (orthographicSize > 0 ? orthographicSize : std::tan(Radians(fieldOfView) / 2));
}

}  // namespace Quorvane
