/*
 * Works out world transforms only when they are asked for. Setters store the local value and mark
 * the branch as moved; WorldMatrix rebuilds matrix and rotation together, parents first, and
 * clears the mark.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/object.h"

namespace Quorvane {

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Quat Object::Rotation() const {
    // Called for its effect: it brings `worldRotation` up to date.
    WorldMatrix();
    return worldRotation;
}

Vec3 Object::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(Parent() ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    return Vec3(glm::affineInverse(WorldMatrix()) * Vec4(worldPoint, 1));
}

const Mat4& Object::WorldMatrix() const {
    if (moved) {
        worldMatrix = Compose(localPosition, localRotation, localScale);
        worldRotation = localRotation;
        if (parent) {
            worldMatrix = parent->WorldMatrix() * worldMatrix;
            // The call above has refreshed the parent, so its cached rotation can be read
            // directly.
            worldRotation = parent->worldRotation * localRotation;
        }
        // Two moves between reads raise it once, so versions tell that something changed, not how
        // often.
        ++poseVersion;
        moved = false;
    }
    return worldMatrix;
}

std::uint32_t Object::PoseVersion() const {
    WorldMatrix();
    return poseVersion;
}

// Whatever lies under a marked object is marked too, so the walk can stop at one.
void Object::MarkMoved() {
    // This holds because a new object starts out marked, and WorldMatrix clears the marks above an
    // object before its own.
    if (std::exchange(moved, true)) return;
    for (Object* child : children) child->MarkMoved();
}

}  // namespace Quorvane
