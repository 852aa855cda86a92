#pragma once

#include <memory>
#include <vector>

#include "base/math.h"

class btCollisionShape;

namespace Quorvane {

// Triangles with a search tree. It never changes, so any number of colliders and devices may share one.
class CollisionMesh {
public:
    // Three corners to a triangle, and at least one triangle.
    explicit CollisionMesh(const std::vector<Vec3>& corners);

    const std::shared_ptr<btCollisionShape>& Shape() const { return shape; }

private:
    std::shared_ptr<btCollisionShape> shape;
};

}  // namespace Quorvane
