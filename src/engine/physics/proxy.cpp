/*
 * Keeps a Bullet rigid body and a scene object in step. The object's pose goes in through Enter
 * and TakePose, a free body's mass and velocity through HandOverMotion, and the results come back
 * through EndStep and ShowPose. BeginStep and EndStep belong on either side of a Bullet step. The
 * object's pose version tells whether somebody else moved it, so the proxy notes the version again
 * after each pose it sets itself.
 */
#include "engine/physics/proxy.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"

namespace Quorvane {
namespace {

constexpr float kRestingSpeed = 0.2f;  // metres a second
constexpr float kRestingSpin = 0.5f;   // radians a second

bool HasSoundPose(const Object& object) {
    if (IsSound(object.Position()) && IsFinite(object.Rotation()) && IsSound(object.Scale())) return true;
    LogError("Refused a pose that is not finite for {}", object.name);
    return false;
}

// Half the thinnest side of the unrotated bounding box: a box of 2 by 1 by 4 gives about 0.5.
float InnerRadiusOf(const btCollisionShape& shape) {
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    return size[size.minAxis()] / 2;
}

// The share of a velocity that one step leaves. The clamp makes a huge drag stop the body instead
// of reversing it: with a step of 0.02, a drag of 5 keeps 0.9, and a drag of 60 keeps 0 rather
// than -0.2.
float Kept(float drag) {
    return Clamp01(1 - drag * Clock::kFixedStep);
}

}  // namespace

// Add receives the proxy while the fields after `serial` are still unset, so it must not read its
// pose or body.
Proxy::Proxy(Collider& collider)
    : collider(collider), world(Service<PhysicsWorld>()), serial(world.Add(*this)), object(collider.GetObject()) {
    Enter();
}

Proxy::~Proxy() {
    Leave();
    world.Remove(*this);
}

void Proxy::Rebuild() {
    Leave();
    Enter();
}

// `disturbed` makes the next BeginStep count as busy once, even for a collider that is not free.
void Proxy::Wake() {
    if (freeBody) freeBody->asleep = false;
    disturbed = true;
}

void Proxy::Enter() {
    // Noted before the check, so a refused pose is logged once and tried again when the object
    // next changes.
    knownVersion = object.PoseVersion();
    if (!HasSoundPose(object)) return;
    scale = object.Scale();
    // A scale of -2 builds a shape of 2, and 0 builds one of 0.001. `scale` itself keeps its sign
    // for CentreOffset.
    shape = collider.MakeShape(glm::max(glm::abs(scale), 1e-3f));
    innerRadius = InnerRadiusOf(*shape);
    // Needs the shape, and decides the mass given to Bullet below.
    FindRole();
    RememberShownPose();
    before = {shown.position + CentreOffset(shown.rotation), shown.rotation};

    // Bullet treats mass 0 as static. The 1 merely marks the body as dynamic until HandOverMotion
    // sets the real mass.
    btRigidBody::btRigidBodyConstructionInfo info(freeBody ? 1 : 0, nullptr, shape.get());
    info.m_startWorldTransform = ToBullet(before.position, before.rotation);
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingSpin;
    native.emplace(info);
    native->setUserPointer(this);
    if (collider.IsTrigger()) {
        native->setCollisionFlags(native->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    world.Bullet().addRigidBody(&*native);
    Wake();
}

void Proxy::Leave() {
    if (!native) return;
    world.contacts.WakePartners(*this);
    // Bullet's world holds a plain pointer to the body, so it has to let go before the body is
    // destroyed.
    world.Bullet().removeRigidBody(&*native);
    native.reset();
    freeBody = nullptr;
}

void Proxy::FindRole() {
    RigidBody* body = object.Get<RigidBody>();
    // Bullet cannot move concave shapes as dynamic bodies. The last test lets one collider drive
    // the object, since several would overwrite each other's poses.
    const bool free =
        body && body->IsRunning() && !body->IsKinematic() && shape->isConvex() && object.Get<Collider>() == &collider;
    freeBody = free ? body : nullptr;
    mobile = object.GetInParent<RigidBody>() || object.GetInParent<CharacterController>();
}

// A free body is shown a little behind where it is, so only what the game changed is taken over.
void Proxy::TakePose() {
    // A new scale needs a new shape, and a missing body means that the last pose was refused.
    if (!native || object.Scale() != scale) return Rebuild();
    knownVersion = object.PoseVersion();
    if (!HasSoundPose(object)) return;

    const Pose last = shown;
    RememberShownPose();
    Pose pose = NativePose();
    // If the game only turns a free body, its position stays Bullet's own and does not drop back
    // to the shown one.
    if (!freeBody || shown.rotation != last.rotation) before.rotation = pose.rotation = shown.rotation;
    if (!freeBody || shown.position != last.position) {
        before.position = pose.position = shown.position + CentreOffset(shown.rotation);
    }
    native->setCenterOfMassTransform(ToBullet(pose.position, pose.rotation));
    // Moving the body leaves its broadphase box at the old place until this call.
    world.Bullet().updateSingleAabb(&*native);
    world.contacts.WakePartners(*this);
    Wake();
}

bool Proxy::BeginStep() {
    if (!native) return false;
    // The exchange stands first so that the flag is cleared even when the body is awake.
    const bool busy = std::exchange(disturbed, false) || IsAwake();
    // Bullet skips a pair in which neither side is active, so a moved collider that is not free
    // has to be marked active for its step.
    if (!freeBody) native->forceActivationState(busy ? ACTIVE_TAG : ISLAND_SLEEPING);
    if (!busy) return false;

    native->setFriction(collider.friction);
    if (freeBody) HandOverMotion();
    return true;
}

void Proxy::HandOverMotion() {
    const RigidBody& body = *freeBody;
    // A NaN mass fails the comparison and becomes 0.001 too.
    const float mass = body.mass > 1e-3f ? std::min(body.mass, 1e6f) : 1e-3f;
    // Bullet reads zero inertia as a body that nothing can turn.
    btVector3 inertia(0, 0, 0);
    if (!body.freezeRotation) shape->calculateLocalInertia(mass, inertia);
    native->setMassProps(mass, inertia);
    native->updateInertiaTensor();

    const Vec3 fall = body.useGravity ? Physics::kGravity * Clock::kFixedStep : Vec3(0);
    const Vec3 velocity = (body.velocity + fall) * Kept(body.drag);
    const Vec3 spin = body.freezeRotation ? Vec3(0) : body.angularVelocity * Radians(1) * Kept(body.angularDrag);
    // A velocity that overflowed is not passed on, and Bullet keeps the one it had.
    if (IsSound(velocity)) native->setLinearVelocity(ToBullet(velocity));
    if (IsSound(spin)) native->setAngularVelocity(ToBullet(spin));
    if (!native->isActive()) native->activate();
    before = NativePose();
}

void Proxy::EndStep() {
    if (!freeBody) return;
    // True when the body slept both before and after the step. The step in which it falls asleep
    // still publishes its final pose and velocity.
    const bool sleptThrough = std::exchange(freeBody->asleep, !native->isActive()) && freeBody->asleep;
    if (sleptThrough) return;
    freeBody->velocity = FromBullet(native->getLinearVelocity());
    freeBody->angularVelocity = FromBullet(native->getAngularVelocity()) * Degrees(1);
    // With both ends equal, ShowPose gives the resting pose for whatever fraction.
    if (freeBody->asleep) before = NativePose();
    ShowPose(1);
}

void Proxy::PullBackTo(Vec3 position) {
    native->setCenterOfMassTransform(ToBullet(position, NativePose().rotation));
    world.Bullet().updateSingleAabb(&*native);
}

void Proxy::ShowPose(float fraction) {
    const Pose now = NativePose();
    const Quat rotation = Slerp(before.rotation, now.rotation, fraction);
    // The centre moves in a straight line: from 1 to 3, a fraction of 0.25 gives 1.5. The object's
    // origin then follows from the blended rotation.
    object.SetPose(Lerp(before.position, now.position, fraction) - CentreOffset(rotation), rotation);
    RememberShownPose();
}

void Proxy::RememberShownPose() {
    shown = {object.Position(), object.Rotation()};
    knownVersion = object.PoseVersion();
}

}  // namespace Quorvane
