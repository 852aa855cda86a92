/*
 * Plays effects on one device or, through a spawned NetworkEffect, on every peer. A spawned copy
 * plays a one-off look as it wakes and soon removes itself, while a lasting one waits for OnStart,
 * by when its host can be known. Both end in the local functions PlayEffectLook and PlayTrail.
 */
#include "match/combat/network_effect.h"

#include "engine/audio/mixer.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "engine/render/particle_system.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kShakeReach = 45;  // metres
constexpr float kOneShotSeconds = 1;

void ShakeCamera(float strength, Vec3 from) {
    const Camera* camera = Camera::Main();
    auto* director = camera ? camera->GetObject().Get<CameraDirector>() : nullptr;
    // The shake fades evenly with distance: full strength at the source, half at 22.5 metres and
    // none at 45. Without a main camera or a director on it, nothing shakes.
    if (director)
        director->Shake(strength * InverseLerp(kShakeReach, 0, Distance(camera->GetObject().Position(), from)));
}

// Sits on the particles' own object and copies the position each frame. As a child of the source,
// the particles would vanish along with it.
class Trail final : public Component {
public:
    Trail(Object& source, ParticleSystem& particles) : source(source), particles(particles) {}

private:
    void OnFrame() override {
        if (source && source->IsShown()) return GetObject().SetPosition(source->Position());
        particles.Stop();
    }

    // A handle, because the source may be destroyed first; the particle system shares this
    // component's object and can be a plain reference.
    Handle<Object> source;
    ParticleSystem& particles;
};

}  // namespace

void NetworkEffect::OnWake() {
    if (look.lasts) return;
    PlayEffectLook(look, GetObject().Position(), GetObject().Rotation());
    GetObject().Destroy(kOneShotSeconds);
}

void NetworkEffect::OnStart() {
    if (!look.lasts) return;
    // SpawnEffect's caller sets the host only after the spawn, too late for OnWake. Without a host
    // the effect stays where it was spawned.
    if (host.Get()) GetObject().SetParent(&host->GetObject(), true);
    // Passes the sound alone, since the trail below starts the particles and they would otherwise
    // play twice.
    PlayEffectLook({.sound = look.sound}, GetObject().Position());
    PlayTrail(look.particles, GetObject());
}

Template EffectTemplate(std::string name, EffectLook look) {
    return {std::move(name), [look = std::move(look)](Object& object) { object.Add<NetworkEffect>(look); }};
}

NetworkObject* SpawnEffect(const Template& effect, Vec3 position, Quat rotation) {
    return effect ? &Spawn(effect, position, rotation) : nullptr;
}

void PlayEffectLook(const EffectLook& look, Vec3 position, Quat rotation) {
    if (!look.particles.empty()) PlayEffect(look.particles, position, rotation, look.scale);
    if (!look.sound.empty()) PlaySoundAt(look.sound, position);
    if (look.shake > 0) ShakeCamera(look.shake, position);
}

void PlayTrail(const std::string& particles, Object& source) {
    if (particles.empty()) return;
    ParticleSystem& system = PlayEffect(particles, source.Position());
    system.GetObject().Add<Trail>(source, system);
}

}  // namespace Quorvane::Vantrel
