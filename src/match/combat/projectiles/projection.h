#pragma once

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"

namespace Quorvane::Vantrel {

// Stands in for a projectile that has not been fired.
class PredictionObject final : public Component {
public:
    void Init(Vec3 startVelocity) { velocity = startVelocity; }

    float drag = 0;
    bool useGravity = true;
    Vec3 velocity{};
};

// Works out where a shot will fly.
class Projection final : public Component {
public:
    // Fills `points` as far as the first obstacle, which it gives. The character that it is on is no obstacle.
    std::optional<Physics::Hit> Trace(const PredictionObject& body, Vec3 position, Vec3 velocity,
                                      std::vector<Vec3>& points) const;
    // Shows that in the match's shared line.
    void SimulateTrajectory(const PredictionObject& body, Vec3 position, Vec3 velocity);

    int trajectoryPoints = 50;  // two physics steps apart
    float markRadius = 0.5f;    // of the ring where it lands
    float shotRadius = 0.1f;    // of the projectile, so that the path shown is the one it takes
    const Object* shooter = nullptr;

private:
    Vec3 shownFrom{}, shownVelocity{};
    double shownAt = 0;
};

// The match's shared line. While that shows a shot that lands, this draws a ring round the spot.
class TrajectoryLine final : public Component {
public:
    static LineRenderer& Build(Object& parent);

    // Dresses the line, whose points are set, as the path of a shot.
    void Show(const std::optional<Physics::Hit>& landing, float radius);

private:
    void OnLateFrame() override;

    LineRenderer* line = nullptr;
    LineRenderer* ring = nullptr;
};

}  // namespace Quorvane::Vantrel
