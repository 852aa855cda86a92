#include "engine/physics/character_controller.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/queries.h"

namespace Quorvane {
namespace {

constexpr float kSlack = 2e-4f;  // an overlap or a move that is too small to count
constexpr float kStuckDepth = 0.005f;
constexpr float kLongestMove = 50;
constexpr int kMostPushes = 6;

}  // namespace

// One move. It goes in strides too short to pass through anything, and after each pushes the capsule back out.
class CharacterController::Walk {
public:
    Walk(const CharacterController& controller, Vec3 feet)
        : feet(feet), controller(controller), flattest(std::cos(Radians(controller.slopeLimit))) {
        world.FollowObjects();
    }

    void Go(Vec3 motion) {
        heading = Flattened(motion);
        Advance(heading, true);
        if (motion.y > 0) grounded = false;
        if (!grounded) Advance({0, motion.y, 0}, false);
        if (controller.grounded && !grounded && motion.y < 0) KeepToGround();
    }

    Vec3 feet;
    bool grounded = false;

private:
    void Advance(Vec3 motion, bool level) {
        const int strides = static_cast<int>(std::ceil(Length(motion) / (radius / 2)));
        for (int i = 0; i < strides && (level || !grounded); ++i) {
            grounded = false;
            Stride(motion / static_cast<float>(strides), level);
        }
    }

    // A stride into a gap that is too tight is taken back, unless the capsule was stuck already.
    void Stride(Vec3 stride, bool level) {
        const Vec3 start = feet;
        feet += stride;
        for (int push = 0; push < kMostPushes; ++push) {
            const Physics::Hit overlap = DeepestOverlap(feet);
            if (overlap.distance < kSlack) return;
            feet += WayOut(overlap, level);
        }
        const float depth = DeepestOverlap(feet).distance;
        if (depth > kStuckDepth && depth > DeepestOverlap(start).distance) feet = start;
    }

    // Ground lifts straight up, so that nobody creeps downhill. A walk into a cliff gains no height.
    Vec3 WayOut(const Physics::Hit& overlap, bool level) {
        const Vec3 normal = overlap.normal;
        if (normal.y >= flattest || IsStep(overlap)) {
            grounded = true;
            return kUp * LiftOver(overlap);
        }
        const Vec3 sideways = Flattened(normal);
        if (level && Length(sideways) > 0.1f) return sideways * (overlap.distance / glm::dot(sideways, sideways));
        return normal * overlap.distance;
    }

    // How far up the lower cap must go to rest on the point that it overlaps.
    float LiftOver(const Physics::Hit& overlap) const {
        const Vec3 toCentre = overlap.normal * (radius - overlap.distance);
        const float aside = Length(Flattened(toCentre));
        return std::sqrt(std::max(radius * radius - aside * aside, 0.f)) - toCentre.y;
    }

    // A low edge ahead, with ground on top.
    bool IsStep(const Physics::Hit& overlap) const {
        constexpr float kProbe = 0.08f;
        if (overlap.point.y - feet.y > controller.stepHeight || glm::dot(heading, overlap.normal) >= 0) return false;
        const Vec3 beyond = overlap.point - Normalized(Flattened(overlap.normal)) * kProbe;
        const auto top = NearestOnLine(world.Bullet(), beyond + kUp * kProbe, beyond - kUp * kProbe, blocks);
        return top && top->normal.y >= flattest;
    }

    void KeepToGround() {
        const Vec3 airborne = feet;
        Advance(-kUp * controller.stepHeight, false);
        if (!grounded || Length(Flattened(feet - airborne)) > kSlack) {
            feet = airborne;
            grounded = false;
        }
    }

    Physics::Hit DeepestOverlap(Vec3 position) {
        Physics::Hit deepest;
        VisitOverlaps(world.Bullet(), capsule, position + controller.Centre(), blocks,
                      [&](const Proxy&, const Physics::Hit& overlap) {
                          if (overlap.distance > deepest.distance) deepest = overlap;
                      });
        return deepest;
    }

    const CharacterController& controller;
    PhysicsWorld& world = Service<PhysicsWorld>();
    const float flattest;  // the least upward part of a normal that counts as ground
    const float radius = controller.Radius();
    btCapsuleShape capsule{radius, std::max(controller.Height() - 2 * radius, 0.f)};
    Vec3 heading{};
    const std::function<bool(const Proxy&)> blocks = [this](const Proxy& other) {
        return !other.collider.IsTrigger() && other.Mass() >= controller.shovedMass &&
               world.MayMeet(controller, other.collider);
    };
};

void CharacterController::Move(Vec3 motion) {
    const Vec3 start = GetObject().Position();
    if (!IsSound(motion) || !IsSound(start)) {
        return LogError("Refused a motion that is not finite for {}", GetObject().name);
    }
    if (!IsRunning()) return;

    Walk walk(*this, start);
    walk.Go(MoveTowards({}, motion, kLongestMove));
    if (Distance(walk.feet, start) < 2 * kSlack) walk.feet = start;
    GetObject().SetPosition(walk.feet);
    grounded = walk.grounded;
    velocity = Time().deltaTime > 0 ? (walk.feet - start) / Time().deltaTime : Vec3(0);
}

}  // namespace Quorvane
