#pragma once

#include "base/signal.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/combat/health/health_module.h"

namespace Quorvane::Vantrel {

// One piece of a prop. It rests on its anchor, and falls a little after the anchor has reached the ground.
class ModularDestruction final : public Component, public ContactListener {
public:
    static constexpr float kChainDelay = 2;  // seconds, from the anchor landing to this piece falling
    static constexpr float kChainForce = 5;

    Handle<ModularDestruction> anchorObject;  // the piece this one rests on
    bool isMask = false;                      // the intact look of the whole prop
    bool isBase = false;                      // never breaks off
    DestructionParticleType myParticleType = DestructionParticleType::Debris;
    std::vector<Handle<ModularDestruction>> siblings;  // for whoever arranges the pieces
    Signal<Object&> ReachedGround;                     // once, when it first lands on the ground

    // Flings it from `pos`, or drops it where it stands without a body of its own. Only the first call counts.
    void BreakPieceOff(Vec3 pos, float force);
    bool HasBrokenOff() const { return brokenOff; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTouch(const Contact& contact) override;

private:
    void AskForDestruction();

    bool brokenOff = false;
    bool landed = false;
};

}  // namespace Quorvane::Vantrel
