/*
 * Runs a prop from intact look to cleared rubble. Health changes are turned into a quarter and
 * sent to every peer, where `BreakGroup` frees that share of the pieces. Zero health, or landing
 * after coming loose, leads through `DestructionManager` to `DestroyDestructableObject`, which
 * frees the rest, takes the chained props along and starts `ClearAway`. The `destroyed` flag ends
 * both paths: once it is set, neither groups nor a second destruction do anything.
 */
#include "match/world/destruction/modular_destruction_handler.h"

#include <span>

#include "base/enum_names.h"
#include "base/waits.h"
#include "engine/render/particle_system.h"
#include "match/world/destruction/assign_anchors.h"
#include "match/world/destruction/destruction_manager.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr int kQuarters = 4;

}  // namespace

void ModularDestructionHandler::OnWake() {
    // Whatever is already set is kept; only gaps are filled from this object.
    if (pieces.empty()) PupulatePieces();
    if (!healthModule) healthModule = GetObject().Get<HealthModule>();
    if (!rigidbody) rigidbody = GetObject().Get<RigidBody>();
    // Until a knock-back is stored, pieces are flung from the prop's own position.
    storedHitPosition = GetObject().Position();
    SetMasking(true);
}

void ModularDestructionHandler::OnStart() {
    // Without a box the settling flag is not set here, and `OnSeparate` ignores everything while
    // it is unset.
    if (!GetObject().Get<BoxCollider>()) return;
    if (rigidbody) rigidbody->SetKinematic(true);
    After(kSettleSeconds, [this] { collisionChangeDetectedInit = true; });
}

void ModularDestructionHandler::OnEnable() {
    if (!healthModule) return;
    healthModule->OnHealthChanged.Connect(this, &ModularDestructionHandler::OnHealthChanged);
    healthModule->KnockBackTriggered.Connect(this, &ModularDestructionHandler::UpdateForceAndPos);
}

void ModularDestructionHandler::OnDisable() {
    if (!healthModule) return;
    healthModule->OnHealthChanged.Disconnect(this);
    healthModule->KnockBackTriggered.Disconnect(this);
}

void ModularDestructionHandler::PupulatePieces() {
    pieces = GetObject().GetOrAdd<AssignAnchors>().GetPieces();
}

void ModularDestructionHandler::SetMasking(bool masked) {
    for (const Handle<ModularDestruction>& piece : pieces) {
        // True shows the masks and hides all other pieces, bases included; false does the reverse.
        if (piece) piece->GetObject().SetActive(piece->isMask == masked);
    }
}

// A hit knocks back after it has hurt, so the pieces wait for the end of the frame to know where it came from.
void ModularDestructionHandler::OnHealthChanged(float currentHP, float maxHP) {
    if (currentHP <= 0) {
        if (const auto* manager = DestructionManager::instance()) manager->DestructObject(GetObject(), myParticleType);
        return;
    }
    if (maxHP <= 0) return;
    // The cast rounds down: 70 of 100 health gives 0.3 * 4 = 1.2, so group 1. A first scratch to
    // 90 gives 0.4, so group 0.
    StartRoutine(BreakWhenKnocked(static_cast<int>((1 - currentHP / maxHP) * kQuarters)));
}

Routine ModularDestructionHandler::BreakWhenKnocked(int quarter) {
    co_await EndOfFrame();
    // Health above the maximum can give a negative quarter, and a tiny remainder can round up to
    // 4; both are pulled back into 0 to 3.
    RPC_BreakGroup(std::clamp(quarter, 0, kQuarters - 1), storedHitPosition, storedForce);
}

void ModularDestructionHandler::UpdateForceAndPos(Vec3 pos, float force) {
    storedHitPosition = pos;
    storedForce = force;
}

void ModularDestructionHandler::BreakGroup(int quarter, Vec3 pos, float force) {
    const auto count = static_cast<int>(pieces.size());
    // Rounded up so that four groups cover every piece: 10 pieces give (10 + 3) / 4 = 3, with
    // groups starting at 0, 3, 6 and 9.
    const int group = (count + kQuarters - 1) / kQuarters;
    // The message may arrive after the prop was destroyed, and a prop without pieces has a group
    // size of 0.
    if (destroyed || group < 1 || quarter < 0 || quarter >= kQuarters) return;
    // Rounding up can push a late group past the end: with 5 pieces in groups of 2, quarter 3
    // would start at 6 and is held at 5.
    const auto first = pieces.begin() + std::min(quarter * group, count);
    const std::span processed(first, std::min(pieces.end(), first + group));
    for (const Handle<ModularDestruction>& piece : processed) {
        if (piece && piece->isMask) LogError("DDDDDDDDDDDDDD {}", EnumName(myParticleType));
    }
    SetMasking(false);  // the intact look gives way to the pieces at the first hit, however hard
    for (const Handle<ModularDestruction>& piece : processed) {
        // `SetMasking` has just switched the masks off, so the activity test leaves them out.
        if (!piece || !piece->GetObject().IsActive() || piece->isBase) continue;
        piece->myParticleType = myParticleType;
        piece->BreakPieceOff(pos, force);
    }
    if (sound) sound->PlayOneShot("world/prop_hit");
}

void ModularDestructionHandler::DestroyDestructableObject() {
    // Set before the chain is walked, since neighbours list each other and would otherwise call
    // back and forth without end.
    if (std::exchange(destroyed, true)) return;
    SetMasking(false);
    BreakAll();
    if (!destruction_VFX.empty()) PlayEffect(destruction_VFX, GetObject().Position(), kNoRotation, vfxScale);
    if (sound) sound->PlayOneShot(sound->clip);
    // Called directly rather than sent, because this already runs on each peer.
    for (const Handle<ModularDestructionHandler>& other : chainDestructionList) {
        if (other) other->DestroyDestructableObject();
    }
    StartRoutine(ClearAway());
}

// The rubble goes its own way on each peer: nothing stands or walks on it.
void ModularDestructionHandler::BreakAll() {
    // Holds the prop itself still, even if it had come loose and was falling.
    if (rigidbody) rigidbody->SetKinematic(true);
    for (const Handle<ModularDestruction>& piece : pieces) {
        if (!piece || piece->isMask || piece->isBase) continue;
        piece->myParticleType = myParticleType;
        piece->BreakPieceOff(storedHitPosition, storedForce);
    }
}

Routine ModularDestructionHandler::ClearAway() {
    // The box goes at once, so the prop stops blocking while its rubble still lies there.
    if (auto* box = GetObject().Get<BoxCollider>()) box->SetEnabled(false);
    co_await Seconds(kClearSeconds);
    for (const Handle<ModularDestruction>& piece : pieces) {
        if (piece) piece->GetObject().SetActive(false);
    }
}

void ModularDestructionHandler::OnSeparate(const Contact& /*contact*/) {
    // Contacts shift while the scene settles, so separations count only after `kSettleSeconds`.
    if (!collisionChangeDetectedInit || destroyed) return;
    collisionChangeDetected = true;
    if (rigidbody) rigidbody->SetKinematic(false);
}

// A prop that falls on somebody stays whole, on that contact at least.
void ModularDestructionHandler::OnTouch(const Contact& contact) {
    const Object& other = contact.other.GetObject();
    if (!collisionChangeDetected || other.layer == Layers::kHitBox) return;
    LogError("Layer: {} Name: {}", other.layer, GetObject().name);
    // Lowered before sending, so that further contacts of the same fall do not ask again.
    collisionChangeDetected = false;
    DestructionManager::Send(*this);
}

}  // namespace Quorvane::Vantrel
