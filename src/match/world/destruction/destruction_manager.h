#pragma once

#include "engine/scene/bounds.h"
#include "engine/scene/singleton.h"
#include "match/combat/health/health_module.h"

namespace Quorvane::Vantrel {

class ModularDestructionHandler;

// The way in for whatever wants a prop destroyed: health components at death, pieces and props that come loose.
// It lasts the whole run; a copy that a later scene brings destroys itself.
class DestructionManager final : public Singleton<DestructionManager> {
public:
    // Destroys `object` on every peer when it is shown and is a prop; anything else is left alone. The particle
    // type is the prop's own business.
    void DestructObject(Object& object, DestructionParticleType type = DestructionParticleType::Debris) const;

    // Has every peer destroy `prop`; without a session, this one alone.
    static void Send(ModularDestructionHandler& prop);

    // Sizes `objectToScale` to just over half of `target`.
    static void ScaleObjectToSize(const Object& target, Object& objectToScale);
    // Empty, and an error logged, for an object without meshes.
    static Bounds GetCombinedBounds(const Object& object);

    void OnWake() override { BecomeLastingInstance(); }
};

}  // namespace Quorvane::Vantrel
