#pragma once

#include "engine/scene/template.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

// What is seen, heard and felt of an effect. Any part may be left out.
struct EffectLook {
    std::string particles;
    std::string sound;
    float scale = 1;
    float shake = 0;     // for a camera close by
    bool lasts = false;  // until its owner despawns it, instead of playing once
};

// An effect that one peer spawns and all of them play.
class NetworkEffect final : public NetworkBehaviour {
public:
    explicit NetworkEffect(EffectLook look) : look(std::move(look)) {}

    // What a lasting one sticks to.
    Networked<NetworkBehaviour*> host{this};

private:
    void OnWake() override;
    void OnStart() override;

    EffectLook look;
};

Template EffectTemplate(std::string name, EffectLook look);
// Does nothing for an empty template.
NetworkObject* SpawnEffect(const Template& effect, Vec3 position, Quat rotation = kNoRotation);

// These play on this device alone.
void PlayEffectLook(const EffectLook& look, Vec3 position, Quat rotation = kNoRotation);
// Emits wherever `source` goes until that is hidden or gone; what was emitted lives on.
void PlayTrail(const std::string& particles, Object& source);

}  // namespace Quorvane::Vantrel
