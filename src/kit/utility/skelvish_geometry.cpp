/*
 * Changes single components of an object's transform, turns and limits rotations, samples curves,
 * and tests whether points lie within flat areas. The setters share With and Apply, and the curve
 * builders share Sample. Angles pass in and out in degrees and are converted just around the
 * trigonometry. The area tests ignore height and work in the XZ plane, while the arc helpers work
 * in XY.
 */
#include "kit/utility/skelvish_geometry.h"

#include <limits>

#include "engine/scene/app.h"
#include "engine/ui/canvas.h"

namespace Quorvane::Vantrel::SkelvishMath {
namespace {

enum Axis { kX, kY, kZ };

Vec3 With(Vec3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

// Returns the vector that was handed to the setter, not one read back from the object.
Vec3 Apply(Object& object, void (Object::*set)(Vec3), Vec3 vector) {
    (object.*set)(vector);
    return vector;
}

Vec3 SetEuler(Object& object, Axis axis, float value) {
    // The other two angles are derived from the current rotation, so they may differ from those
    // that were once set, as several triples describe the same rotation.
    const Vec3 angles = With(EulerAngles(object.Rotation()), axis, value);
    object.SetRotation(Euler(angles));
    return angles;
}

// A single point is the start.
std::vector<Vec3> Sample(int numberOfPoints, const auto& pointAt) {
    std::vector<Vec3> points;
    // Both ends are included: five points fall at 0, 0.25, 0.5, 0.75 and 1. A count of zero or
    // less gives an empty list.
    for (int i = 0; i < numberOfPoints; ++i) points.push_back(pointAt(InverseLerp(0, numberOfPoints - 1, i)));
    return points;
}

}  // namespace

Vec3 SetWorldPosX(Object& object, float value) {
    return Apply(object, &Object::SetPosition, With(object.Position(), kX, value));
}

Vec3 SetWorldPosY(Object& object, float value) {
    return Apply(object, &Object::SetPosition, With(object.Position(), kY, value));
}

Vec3 SetLocalPosX(Object& object, float value) {
    return Apply(object, &Object::SetLocalPosition, With(object.LocalPosition(), kX, value));
}

Vec3 SetLocalPosY(Object& object, float value) {
    return Apply(object, &Object::SetLocalPosition, With(object.LocalPosition(), kY, value));
}

Vec3 SetLocalPosZ(Object& object, float value) {
    return Apply(object, &Object::SetLocalPosition, With(object.LocalPosition(), kZ, value));
}

Vec3 SetScaleX(Object& object, float value) {
    return Apply(object, &Object::SetLocalScale, With(object.LocalScale(), kX, value));
}

Vec3 SetScaleY(Object& object, float value) {
    return Apply(object, &Object::SetLocalScale, With(object.LocalScale(), kY, value));
}

Vec3 SetEulerY(Object& object, float value) {
    return SetEuler(object, kY, value);
}

Vec3 SetEulerZ(Object& object, float value) {
    return SetEuler(object, kZ, value);
}

// Limits each axis on its own through the tangent of its half angle, which is part / w. For 60
// degrees about X, 0.5 / 0.866 gives 60 again; a bound of 45 turns it into tan(22.5), about 0.414.
// The result has w = 1 and is not of unit length, so normalize it before using it as a rotation.
Quat ClampRotation(Quat q, Vec3 bounds) {
    const auto clamped = [&](float part, float bound) {
        // A zero part is answered directly, which avoids 0 / 0 when w is zero as well.
        const float angle = part == 0 ? 0 : 2 * Degrees(std::atan(part / q.w));
        return std::tan(Radians(std::clamp(angle, -std::abs(bound), std::abs(bound))) / 2);
    };
    return {1, clamped(q.x, bounds.x), clamped(q.y, bounds.y), clamped(q.z, bounds.z)};
}

Vec2 RemapToRect(Vec2 val) {
    const Vec2 screen = Service<Screen>().size;
    return Vec2(InverseLerp(0, screen.x, std::abs(val.x)), InverseLerp(0, screen.y, std::abs(val.y))) *
           Canvas::kReferenceSize;
}

Quat RotateTowardsScreenDelta(Quat rot, Vec2 delta, float rotForce, Vec3 maxRot, float resetRate) {
    // RemapToRect drops the signs of the delta, so they are multiplied back in here.
    const Vec2 turn = RemapToRect(delta) * glm::sign(delta) * (rotForce * Time().deltaTime);
    // The old rotation is normalized because it may come straight from ClampRotation. It eases
    // back towards none before the new turn is added, so with no delta it settles at rest.
    const Quat eased = RotateTowards(glm::normalize(rot), kNoRotation, resetRate * Time().deltaTime);
    return ClampRotation(AngleAxis(-turn.x, kUp) * AngleAxis(turn.y, kRight) * eased, maxRot);
}

Quat RotateTowardsScreenDelta(Quat rot, Vec2 delta, float rotForce, float maxRotAngle, float resetRate) {
    return RotateTowardsScreenDelta(rot, delta, rotForce, Vec3(maxRotAngle), resetRate);
}

// The tangents are absolute control points here, whereas CreateBezier takes them relative to their
// ends and adds those. At t = 0.5 the ends weigh 1/8 each and the control points 3/8 each.
Vec3 CalculateBezierPoint(float t, Vec3 startPoint, Vec3 endPoint, Vec3 startTangent, Vec3 endTangent) {
    const float u = 1 - t;
    return u * u * u * startPoint + 3 * u * u * t * startTangent + 3 * u * t * t * endTangent + t * t * t * endPoint;
}

std::vector<Vec3> CreateBezier(Vec3 startPoint, Vec3 endPoint, Vec3 startTangentLocal, Vec3 endTangentLocal,
                               int numberOfPoints) {
    return Sample(numberOfPoints, [&](float t) {
        return CalculateBezierPoint(t, startPoint, endPoint, startPoint + startTangentLocal,
                                    endPoint + endTangentLocal);
    });
}

Vec3 CalculateCenter(Vec3 startPoint, Vec3 endPoint, float radius) {
    const Vec3 along = Normalized(endPoint - startPoint);
    return (startPoint + endPoint) / 2.f + Vec3(-along.y, along.x, along.z) * radius;
}

std::vector<Vec3> CreateArc(Vec3 startPoint, Vec3 endPoint, float radius, int numberOfPoints) {
    const Vec3 center = CalculateCenter(startPoint, endPoint, radius);
    const float first = CalculateAngle(center, startPoint), last = CalculateAngle(center, endPoint);
    return Sample(numberOfPoints,
                  [&](float t) { return CalculateArcPoint(center, radius, std::lerp(first, last, t)); });
}

float CalculateAngle(Vec3 center, Vec3 point) {
    // Measured from the X axis towards Y, between -180 and 180.
    return Degrees(std::atan2(point.y - center.y, point.x - center.x));
}

Vec3 CalculateArcPoint(Vec3 center, float radius, float angle) {
    return center + Vec3(std::cos(Radians(angle)), std::sin(Radians(angle)), 0) * radius;
}

bool IsWithinDistanceXZ(Vec3 distance, float threshold) {
    // Comparing squares avoids a root, and a point exactly at the threshold counts as within.
    return distance.x * distance.x + distance.z * distance.z <= threshold * threshold;
}

bool IsWithinBoxXZ(Vec3 targetPos, Vec3 boxPosition, Vec3 boxSize, float boxYRotation) {
    // Turning the offset back by the box's rotation lets it be compared with an unrotated box, and
    // the absolute value covers both sides at once. With a size of 4 by 2 in XZ the reach is 2 and
    // 1; if the box is turned by 90 degrees, a target 1.5 away along world X ends up 1.5 along Z,
    // outside.
    const Vec3 offset = glm::abs(AngleAxis(-WrapAngle(boxYRotation), kUp) * (targetPos - boxPosition));
    const Vec3 reach = boxSize / 2.f + std::numeric_limits<float>::epsilon();
    return offset.x <= reach.x && offset.z <= reach.z;
}

bool IsWithinConeXZ(Vec3 targetPos, Vec3 conePos, Vec3 coneForward, float coneAngle, float coneRange) {
    // The cone's angle is its full opening, but the triangle test takes the angle to either side:
    // 90 becomes 45.
    return IsWithinTriangleXZ(targetPos, conePos, coneForward, coneAngle / 2, coneRange);
}

bool IsWithinTriangleXZ(Vec3 targetPos, Vec3 conePos, Vec3 coneForward, float coneAngle, float coneRange) {
    return IsWithinDistanceXZ(conePos, targetPos, coneRange) &&
           AngleBetween(Flattened(coneForward), Flattened(targetPos - conePos)) <= coneAngle;
}

}  // namespace Quorvane::Vantrel::SkelvishMath
