/*
 * Predicts a shot's path step by step and shows it in the match's shared line, with a ring where
 * it lands. SimulateTrajectory has Trace write the path straight into that line's points, and then
 * TrajectoryLine::Show sets the colours and builds the ring from the hit. All callers share one
 * line, so it is dressed afresh on every Show.
 */
#include "match/combat/projectiles/projection.h"

#include "match/flow/game_controller.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kStep = 2 * Clock::kFixedStep;
constexpr std::size_t kPointsPerCast = 3;
constexpr double kRefreshSeconds = 0.25;
constexpr int kRingPoints = 40;
constexpr float kRingLift = 0.12f;
constexpr Color kNearColour = Color::Hex(0xFFF6D8, 0.85f), kFarColour = Color::Hex(0xFFB020);

}  // namespace

std::optional<Physics::Hit> Projection::Trace(const PredictionObject& body, Vec3 position, Vec3 velocity,
                                              std::vector<Vec3>& points) const {
    points.clear();
    // The count is signed, so it is compared with cmp_less: 0 or a negative count gives no points
    // and no hit.
    for (std::size_t i = 0; std::cmp_less(i, trajectoryPoints); ++i) {
        points.push_back(position);
        // One cast covers three steps to save work: at i = 3 it runs from point 0 to point 3, at i
        // = 6 from point 3 to point 6.
        if (i > 0 && i % kPointsPerCast == 0) {
            const Vec3 from = points[i - kPointsPerCast];
            if (const auto hit = Physics::CastSphere(from, position, shotRadius, {Layers::kSolid, shooter})) {
                // Points past the start of this cast may lie behind the obstacle. With a hit at i
                // = 6, points 0 to 3 stay and the hit becomes the fifth.
                points.resize(i + 1 - kPointsPerCast);
                points.push_back(hit->point);
                return hit;
            }
        }
        if (body.useGravity) velocity += kStep * Physics::kGravity;
        velocity *= 1 - body.drag * kStep;
        position += kStep * velocity;
    }
    return std::nullopt;
}

// While the aim holds still, only the world can change the answer.
void Projection::SimulateTrajectory(const PredictionObject& body, Vec3 position, Vec3 velocity) {
    const auto* game = GameController::instance();
    LineRenderer* line = game ? game->line : nullptr;
    if (!line || !line->IsRunning()) return;
    // A new aim is traced at once; an unchanged one only every 0.25 seconds.
    if (position == shownFrom && velocity == shownVelocity && Time().time < shownAt + kRefreshSeconds) return;
    shownFrom = position;
    shownVelocity = velocity;
    shownAt = Time().time;
    line->GetObject().Get<TrajectoryLine>()->Show(Trace(body, position, velocity, line->points), markRadius);
}

LineRenderer& TrajectoryLine::Build(Object& parent) {
    Object& object = parent.AddChild("Trajectory");
    auto& trajectory = object.Add<TrajectoryLine>();
    trajectory.line = &object.Add<LineRenderer>();
    trajectory.line->SetEnabled(false);
    trajectory.ring = &object.AddChild("Landing").Add<LineRenderer>();
    trajectory.ring->loop = true;
    trajectory.ring->width = 0.16f;
    trajectory.ring->startColour = trajectory.ring->endColour = kFarColour;
    return *trajectory.line;
}

// The line is shared, so whoever used it last may have left another look on it.
void TrajectoryLine::Show(const std::optional<Physics::Hit>& landing, float radius) {
    line->local = line->loop = false;
    line->width = 0.1f;
    line->startColour = kNearColour;
    // A path that meets nothing fades out at its end instead of stopping at a solid colour.
    line->endColour = landing ? kFarColour : kFarColour.WithAlpha(0);

    ring->points.clear();
    for (int i = 0; landing && i < kRingPoints; ++i) {
        // Spaces the 40 points 9 degrees apart and tilts them to the surface, so the ring lies
        // flat on a slope, lifted 0.12 along the normal.
        const Quat turn =
            FromToRotation(kUp, landing->normal) * Euler(0, 360.f * static_cast<float>(i) / kRingPoints, 0);
        ring->points.push_back(landing->point + turn * Vec3(radius, kRingLift, 0));
    }
}

void TrajectoryLine::OnLateFrame() {
    if (!line->IsRunning()) ring->points.clear();
}

}  // namespace Quorvane::Vantrel
