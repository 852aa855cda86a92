#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "match/world/destruction/modular_destruction.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

// A prop built of pieces. It sheds a group of them for each quarter of health lost, and is destroyed on every peer
// at no health, or when it has come loose and lands. Its health is kept only where it is hit.
class ModularDestructionHandler final : public NetworkBehaviour, public ContactListener {
public:
    static constexpr float kClearSeconds = 6;   // from destruction until the pieces are cleared away
    static constexpr float kSettleSeconds = 5;  // from the start until it can come loose

    // Masks first and bases last.
    std::vector<Handle<ModularDestruction>> pieces;
    Handle<HealthModule> healthModule;
    DestructionParticleType myParticleType = DestructionParticleType::Debris;
    Vec3 storedHitPosition{};
    float storedForce = 5;
    bool collisionChangeDetected = false;
    bool collisionChangeDetectedInit = false;
    Handle<RigidBody> rigidbody;
    std::string destruction_VFX;  // an effect's path, shown where it is destroyed; may be empty
    float vfxScale = 1;
    Handle<AudioSource> sound;  // plays a piece breaking off, and the destruction
    std::vector<Handle<ModularDestructionHandler>> chainDestructionList;  // destroyed together with this one

    // Breaks the group of pieces that belongs to the quarter of health just lost, once the hit's knock-back is known.
    void OnHealthChanged(float currentHP, float maxHP);
    void UpdateForceAndPos(Vec3 pos, float force);
    // On every peer. Shows every piece, flings the loose ones, destroys the chain and clears the pieces away. Only
    // the first call counts, so a chain that leads back here stops.
    void DestroyDestructableObject();
    bool IsDestroyed() const { return destroyed; }
    // Takes the pieces that `AssignAnchors` finds, adding one when there is none.
    void PupulatePieces();

    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTouch(const Contact& contact) override;
    void OnSeparate(const Contact& contact) override;

private:
    void SetMasking(bool masked);
    Routine BreakWhenKnocked(int quarter);
    void BreakGroup(int quarter, Vec3 pos, float force);
    void BreakAll();
    Routine ClearAway();

    // So that every peer sees the same pieces go.
    Rpc<int, Vec3, float> RPC_BreakGroup{this, From::Anyone, To::All, &ModularDestructionHandler::BreakGroup};
    bool destroyed = false;
};

}  // namespace Quorvane::Vantrel
