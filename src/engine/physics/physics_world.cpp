#include "engine/physics/physics_world.h"

#include "engine/physics/queries.h"

namespace Quorvane {
namespace {

constexpr float kTouchingGap = 0.005f;
constexpr float kSlowestBounce = 1;  // metres a second

// The pools overflow onto the heap; Bullet's own sizes take megabytes for each device.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// Bullet multiplies the two restitutions, so that nothing would bounce off dead ground.
void CollideWithGreaterBounce(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    a->setRestitution(std::max(Proxy::Of(*a).collider.bounciness, Proxy::Of(*b).collider.bounciness));
    b->setRestitution(1);
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : configuration(SmallPools()) {
    world.setGravity({0, 0, 0});  // each body adds its own
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(this);
    world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
    dispatcher.setNearCallback(CollideWithGreaterBounce);
    App::Current().During(Phase::Physics).Connect(this, &PhysicsWorld::Step);
    App::Current().During(Phase::Animate).Connect(this, &PhysicsWorld::ShowPoses);
}

std::uint32_t PhysicsWorld::Add(Proxy& proxy) {
    proxies.push_back(&proxy);
    return nextSerial++;
}

void PhysicsWorld::Remove(Proxy& proxy) {
    std::erase(proxies, &proxy);
    contacts.Forget(proxy);
}

void PhysicsWorld::FollowObjects() {
    for (Proxy* proxy : proxies) proxy->FollowObject();
}

void PhysicsWorld::SeparateLayers(int layer, LayerMask others) {
    separated.at(layer).bits |= others.bits;
}

bool PhysicsWorld::MayMeet(const Collider& a, const Collider& b) const {
    const int layerA = a.GetObject().layer & 31;
    const int layerB = b.GetObject().layer & 31;
    return !separated[layerA].Has(layerB) && !separated[layerB].Has(layerA) && !a.Ignores(b) && !b.Ignores(a);
}

void PhysicsWorld::Step() {
    FollowObjects();
    if (std::ranges::count_if(proxies, &Proxy::BeginStep) == 0) return;

    world.stepSimulation(Clock::kFixedStep, 0);
    NoteContacts();
    for (Proxy* proxy : proxies) {
        if (proxy->IsAwake()) StopAtFirstObstacle(*proxy);
        proxy->EndStep();
    }
    RememberShownPoses();
    contacts.Publish();
}

// Solid colliders stay in contact for as long as Bullet keeps a point, so that a resting body does not flicker.
void PhysicsWorld::NoteContacts() {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        Proxy& a = Proxy::Of(*manifold.getBody0());
        Proxy& b = Proxy::Of(*manifold.getBody1());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() == 0 && !contacts.Touched(a, b))
                continue;
            contacts.Note(a, b, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB));
            break;
        }
    }
}

// Takes a fast body back to where it first met something, with its velocity, so that the next step bounces it properly.
// The swept sphere is a little smaller than the body, and so misses the ground that the body slides on.
void PhysicsWorld::StopAtFirstObstacle(Proxy& proxy) {
    const Vec3 from = proxy.PositionBeforeStep();
    const Vec3 to = proxy.Position();
    if (Distance(from, to) < proxy.InnerRadius() * 0.75f) return;

    const auto hit = NearestOnSweep(world, from, to, proxy.InnerRadius() * 0.75f, [&](const Proxy& other) {
        const bool passes = proxy.collider.IsTrigger() || other.collider.IsTrigger();
        return MayTouch(proxy, other) && !(passes && contacts.Touched(proxy, other));
    });
    if (!hit || hit->distance <= 0) return;
    proxy.PullBackTo(MoveTowards(from, to, hit->distance));
    contacts.Note(proxy, Proxy::Of(*hit->collider), hit->point, hit->normal);
}

void PhysicsWorld::ShowPoses() {
    if (std::ranges::none_of(proxies, &Proxy::IsAwake)) return;
    FollowObjects();
    for (Proxy* proxy : proxies) {
        if (proxy->IsAwake()) proxy->ShowPose(App::Current().FixedStepFraction());
    }
    RememberShownPoses();
}

// A body that another one carried along just now was not moved by the game.
void PhysicsWorld::RememberShownPoses() {
    for (Proxy* proxy : proxies) {
        if (proxy->IsAwake()) proxy->RememberShownPose();
    }
}

bool PhysicsWorld::MayTouch(const Proxy& a, const Proxy& b) const {
    const bool senses = a.collider.IsTrigger() || b.collider.IsTrigger();
    const bool matters = senses ? a.IsMobile() || b.IsMobile() : a.IsFree() || b.IsFree();
    return matters && MayMeet(a.collider, b.collider);
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return MayTouch(Proxy::Of(*a), Proxy::Of(*b));
}

}  // namespace Quorvane
