#include "engine/physics/collision_mesh.h"

#include "engine/physics/bullet.h"

namespace Quorvane {

CollisionMesh::CollisionMesh(const std::vector<Vec3>& corners) {
    const auto triangles = std::make_shared<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        triangles->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    // The deleter keeps the triangles for as long as the shape.
    shape.reset(new btBvhTriangleMeshShape(triangles.get(), true), [triangles](auto* owned) { delete owned; });
}

}  // namespace Quorvane
