/*
 * Lets a single piece break away from its prop and passes the fall on to whatever rests on it. A
 * piece that lands emits `ReachedGround`; the pieces anchored to it wait `kChainDelay` and then
 * break off, so a collapse climbs from anchor to anchor.
 */
#include "match/world/destruction/modular_destruction.h"

#include "base/enum_names.h"
#include "base/waits.h"
#include "match/world/destruction/destruction_manager.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kForceScale = 200;
constexpr float kSecondsToDestruction = 5;  // after breaking off, in real time

Routine AfterRealSeconds(float seconds, std::function<void()> action) {
    co_await RealSeconds(seconds);
    action();
}

}  // namespace

void ModularDestruction::BreakPieceOff(Vec3 pos, float force) {
    if (std::exchange(brokenOff, true)) return;
    LogError("{}", EnumName(myParticleType));
    auto* body = GetObject().Get<RigidBody>();
    if (!body) return AskForDestruction();
    // A kinematic body ignores forces, so it is released before the push.
    body->SetKinematic(false);
    // `kChainForce` of 5 becomes a force of 1000 here, with 10 as the last argument.
    body->AddExplosionForce(force * kForceScale, pos, 2 * force);
    StartRoutine(AfterRealSeconds(kSecondsToDestruction, [this] { AskForDestruction(); }));
}

// A piece is no prop, so this destroys nothing: the piece stays until its prop is cleared away.
void ModularDestruction::AskForDestruction() {
    if (const auto* manager = DestructionManager::instance()) manager->DestructObject(GetObject(), myParticleType);
}

void ModularDestruction::OnEnable() {
    if (!anchorObject) return;
    anchorObject->ReachedGround.Connect(this, [this](Object&) {
        StartRoutine(AfterRealSeconds(kChainDelay, [this] { BreakPieceOff(GetObject().Position(), kChainForce); }));
    });
}

void ModularDestruction::OnDisable() {
    ReachedGround.Clear();
    if (anchorObject) anchorObject->ReachedGround.Disconnect(this);
}

void ModularDestruction::OnTouch(const Contact& contact) {
    // The layer is tested first, so touching anything but ground does not use up the one landing.
    if (contact.other.GetObject().layer == Layers::kGround && !std::exchange(landed, true))
        ReachedGround.Emit(GetObject());
}

}  // namespace Quorvane::Vantrel
