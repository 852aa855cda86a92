#pragma once

#include "engine/ui/layout/box.h"

namespace Quorvane::Vantrel::SkelvishMath {

// Each replaces one component and gives the new vector.
Vec3 SetWorldPosX(Object& object, float value);
Vec3 SetWorldPosY(Object& object, float value);
Vec3 SetLocalPosX(Object& object, float value);
Vec3 SetLocalPosY(Object& object, float value);
Vec3 SetLocalPosZ(Object& object, float value);
Vec3 SetScaleX(Object& object, float value);
Vec3 SetScaleY(Object& object, float value);
Vec3 SetEulerY(Object& object, float value);
Vec3 SetEulerZ(Object& object, float value);
inline Vec2 SetAnchorPosX(Box& box, float value) {
    return box.position = {value, box.position.y};
}
inline Vec2 SetAnchorPosY(Box& box, float value) {
    return box.position = {box.position.x, value};
}
// A box has no Z, so nothing changes.
inline Vec2 SetAnchorPosZ(const Box& box, float) {
    return box.position;
}

// Limits the turn about each axis to ± its bound. The result has w = 1, and so is not of unit length.
Quat ClampRotation(Quat q, Vec3 bounds);
// A length on the screen, as it would be at 1920x1080.
Vec2 RemapToRect(Vec2 val);
// Tilts with a drag, and eases back by `resetRate` degrees a second.
Quat RotateTowardsScreenDelta(Quat rot, Vec2 delta, float rotForce, Vec3 maxRot, float resetRate);
Quat RotateTowardsScreenDelta(Quat rot, Vec2 delta, float rotForce, float maxRotAngle, float resetRate);
inline Quat RotateTowards2D(Vec2 delta) {
    return LookRotation(kForward, Vec3(delta, 0));
}

Vec3 CalculateBezierPoint(float t, Vec3 startPoint, Vec3 endPoint, Vec3 startTangent, Vec3 endTangent);
std::vector<Vec3> CreateBezier(Vec3 startPoint, Vec3 endPoint, Vec3 startTangentLocal, Vec3 endTangentLocal,
                               int numberOfPoints);

// Arcs lie in the XY plane.
Vec3 CalculateCenter(Vec3 startPoint, Vec3 endPoint, float radius);
std::vector<Vec3> CreateArc(Vec3 startPoint, Vec3 endPoint, float radius, int numberOfPoints);
float CalculateAngle(Vec3 center, Vec3 point);
Vec3 CalculateArcPoint(Vec3 center, float radius, float angle);

// Tests on the ground plane.
bool IsWithinDistanceXZ(Vec3 distance, float threshold);
inline bool IsWithinDistanceXZ(Vec3 position, Vec3 target, float threshold) {
    return IsWithinDistanceXZ(target - position, threshold);
}
bool IsWithinBoxXZ(Vec3 targetPos, Vec3 boxPosition, Vec3 boxSize, float boxYRotation);
// `coneAngle` is the cone's whole opening, but only half of the triangle's.
bool IsWithinConeXZ(Vec3 targetPos, Vec3 conePos, Vec3 coneForward, float coneAngle, float coneRange);
bool IsWithinTriangleXZ(Vec3 targetPos, Vec3 conePos, Vec3 coneForward, float coneAngle, float coneRange);
inline float XZMagnitude(Vec3 v) {
    return Length(Flattened(v));
}
inline float XZMagnitude(Vec2 v) {
    return Length(v);
}
inline Vec3 ToXZ(Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}

}  // namespace Quorvane::Vantrel::SkelvishMath
