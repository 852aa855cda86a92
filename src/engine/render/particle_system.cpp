/*
 * Emits, ages and collides the particles of one effect, working out their places from birth and
 * age instead of moving them step by step. `Play` and `Emit` only leave a request, which
 * `OnLateFrame` carries out after it has tested for hits and dropped the dead. Particles point at
 * emitters inside the shared effect, so that list must stay as it is while they live.
 */
#include "engine/render/particle_system.h"

namespace Quorvane {
namespace {

constexpr std::size_t kMostParticles = 600;

// Looks take nothing from the device's chance, which the rules draw on.
struct EffectSeeds {
    Random random{1};
};

Vec3 WithinCone(Random& random, Vec3 axis, float degrees) {
    // Drawing the height along the axis evenly spreads directions evenly over the sphere's cap. At
    // 180 degrees it runs from -1 to 1, the whole sphere; at 0 it is 1, straight along the axis.
    const float along = random.Range(std::cos(Radians(degrees)), 1.f);
    const float around = random.Range(0.f, 2 * kPi);
    const Vec2 aside = Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - along * along);
    return FromToRotation(kForward, axis) * Vec3(aside, along);
}

float AgeAt(const Particle& particle, double time) {
    // Subtracts as doubles before narrowing, so that ages stay fine-grained late in a long
    // session.
    return static_cast<float>(time - particle.birth);
}

}  // namespace

Vec3 Particle::PositionAt(float age) const {
    const Vec3 pull = Physics::kGravity * emitter->gravity;
    if (emitter->drag <= 0) return origin + (velocity + pull * age / 2.f) * age;
    // The velocity at which drag and pull balance, and towards which the particle's own velocity
    // fades. Dividing by drag is why zero is handled above.
    const Vec3 terminal = pull / emitter->drag;
    return origin + terminal * age + (velocity - terminal) * EaseShare(emitter->drag, age) / emitter->drag;
}

ParticleSystem::ParticleSystem(const std::string& effectPath)
    : effect(LoadAsset<ParticleEffect>(effectPath)),
      owed(effect.emitters.size()),
      random(Service<EffectSeeds>().random.Bits()) {}

void ParticleSystem::Play() {
    playing = starting = true;
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle, float age) const {
    return particle.emitter->attached ? GetObject().ToWorld(particle.PositionAt(age)) : particle.PositionAt(age);
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    particles.clear();
    playing = false;
}

void ParticleSystem::OnLateFrame() {
    // Comes before the erasing, because a hit sets the particle's life to 0 and it should go in
    // this same frame.
    if (collidesWith.bits != 0) Collide();
    const double now = Time().time;
    std::erase_if(particles, [now](const Particle& particle) { return AgeAt(particle, now) >= particle.life; });
    if (playing || requested > 0) EmitDue();
    // Comes after emitting, so an effect of bursts alone plays for one frame. Delayed particles
    // are in the list by then, with a negative age, and keep the object from being destroyed
    // early.
    playing = playing && EmitsSteadily();
    if (destroyWhenDone && !playing && particles.empty()) GetObject().Destroy();
}

// A trail is laid along the whole of the frame's way.
void ParticleSystem::EmitDue() {
    const Vec3 position = GetObject().Position();
    // The flag is cleared even if `Stop` came after `Play`, which drops the burst.
    const bool first = std::exchange(starting, false) && playing;
    // Otherwise a trail would stretch from wherever the object stood when it last emitted.
    if (first) lastPosition = position;
    for (std::size_t i = 0; i < owed.size(); ++i) {
        const Emitter& emitter = effect.emitters[i];
        for (int n = 0; n < requested; ++n) Spawn(emitter, position, Time().time);
        for (int n = 0; first && n < emitter.burst; ++n) Spawn(emitter, position, Time().time + emitter.delay);

        const float due = emitter.rate * Time().deltaTime + emitter.perMetre * Distance(lastPosition, position);
        // Written as a negation so that NaN is skipped too. A great leap lays no trail: at 10 a
        // metre, 60 metres make 600, which is too many.
        if (!playing || !(due < kMostParticles)) continue;
        // Carries the remainder over to the next frame. With 0.25 owed and 2.5 due, two spawn, at
        // 0.7 and 0.3 of the way back to the last position, and 0.75 stays owed. When nothing is
        // due, less than 1 is owed and the division is not reached.
        for (owed[i] += due; owed[i] >= 1; --owed[i]) {
            const float ago = Clamp01((owed[i] - 1) / due);
            Spawn(emitter, Lerp(position, lastPosition, ago), Time().time - ago * Time().deltaTime);
        }
    }
    requested = 0;
    lastPosition = position;
}

void ParticleSystem::Spawn(const Emitter& emitter, Vec3 from, double birth) {
    if (particles.size() >= kMostParticles) return;
    const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const float scale = GetObject().Scale().y;
    Vec3 origin = emitter.offset + WithinCone(random, kUp, 180) * std::sqrt(random.Value()) * emitter.extent;
    Vec3 velocity = WithinCone(random, emitter.direction, emitter.spread) * draw(emitter.speed);
    // An attached particle stays in local terms, as `WorldPosition` applies the object's pose
    // whenever asked. A free one is fixed in the world now.
    if (!emitter.attached) {
        origin = from + GetObject().Rotation() * origin * scale;
        velocity = GetObject().Rotation() * velocity * scale;
    }
    particles.push_back({&emitter, birth, draw(emitter.life), origin, velocity, draw(emitter.size) * scale,
                         draw({0, 360}), draw({-emitter.spin, emitter.spin})});
}

// A listener may hide the object, which empties the list.
void ParticleSystem::Collide() {
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle& particle = particles[i];
        const float age = AgeAt(particle, Time().time);
        if (age <= 0) continue;
        // Tests the stretch covered since the last frame, but none from before birth.
        const Vec3 from = WorldPosition(particle, std::max(age - Time().deltaTime, 0.f));
        const auto hit = Physics::CastLine(from, WorldPosition(particle, age), {collidesWith, passesThrough});
        if (!hit) continue;
        // Set before the signal, after which `particle` may no longer exist.
        particle.life = 0;
        onHit.Emit(*hit);
    }
}

bool ParticleSystem::EmitsSteadily() const {
    return std::ranges::any_of(effect.emitters,
                               [](const Emitter& emitter) { return emitter.rate + emitter.perMetre > 0; });
}

// The object is placed before anything is emitted, as that waits until late in the frame. An
// effect that emits steadily stays until `Stop` is called.
ParticleSystem& PlayEffect(const std::string& effectPath, Vec3 position, Quat rotation, float scale) {
    Object& object = CreateObject(effectPath);
    object.SetPose(position, rotation);
    object.SetLocalScale(Vec3(scale));
    auto& system = object.Add<ParticleSystem>(effectPath);
    system.destroyWhenDone = true;
    return system;
}

}  // namespace Quorvane
