#pragma once

#include "engine/physics/physics.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/roster.h"

namespace Quorvane {

// Only a particle's birth is kept, and the rest worked out when asked for: nobody pays for particles that nobody sees.
struct Particle {
    Vec3 PositionAt(float age) const;

    const Emitter* emitter;
    double birth;
    float life;
    Vec3 origin;  // these two are local when it is attached
    Vec3 velocity;
    float size;
    float angle;
    float spin;
};

// Plays an effect where its object stands, at the object's scale. Hiding the object clears it.
class ParticleSystem final : public Listed<ParticleSystem> {
public:
    // Throws `ContentError`.
    explicit ParticleSystem(const std::string& effectPath);

    bool playOnEnable = true;
    bool destroyWhenDone = false;  // its object, once it has no particle and will emit none
    Color tint = kWhite;

    // A particle that meets a collider on these layers ends there. Each such hit is told.
    LayerMask collidesWith;
    Handle<Object> passesThrough;
    Signal<const Physics::Hit&> onHit;

    // These take effect late in the frame, so that the object may still be placed and scaled.
    void Play();
    void Stop() { playing = false; }              // those alive live on
    void Emit(int count) { requested += count; }  // of each emitter

    const std::vector<Particle>& Particles() const { return particles; }
    Vec3 WorldPosition(const Particle& particle, float age) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void EmitDue();
    void Spawn(const Emitter& emitter, Vec3 from, double birth);
    void Collide();
    bool EmitsSteadily() const;

    const ParticleEffect& effect;
    std::vector<Particle> particles;
    std::vector<float> owed;  // the fraction of a particle that each emitter is behind
    Random random;
    Vec3 lastPosition{};
    int requested = 0;
    bool playing = false;
    bool starting = false;
};

// Plays an effect once, on an object of its own that then goes.
ParticleSystem& PlayEffect(const std::string& effectPath, Vec3 position, Quat rotation = kNoRotation, float scale = 1);

}  // namespace Quorvane
