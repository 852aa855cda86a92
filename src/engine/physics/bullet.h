#pragma once

#include <btBulletDynamicsCommon.h>

#include "base/math.h"

// Private to this folder. Mechanics is the same in a mirror, so the world's frame is handed over as it is.
namespace Quorvane {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

// Finite, and small enough to stay so through the solver's products.
inline bool IsSound(Vec3 vector) {
    return IsFinite(vector) && Length(vector) < 1e7f;
}

}  // namespace Quorvane
