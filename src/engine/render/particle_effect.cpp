/*
 * Reads an effect's emitters from a list of data fields, laying what each one states over the
 * defaults of `Emitter` and refusing a list of colours or a lifetime that particles could not use.
 */
#include "engine/render/particle_effect.h"

namespace Quorvane {
namespace {

Emitter ReadEmitter(const DataField& field) {
    Emitter emitter;
    // Hands over the member's present value as the fallback, so a missing key keeps the default:
    // without "spread" it stays 180. The member also decides the type that is read.
    const auto read = [&](std::string_view key, auto& value) { value = field.Or(key, value); };
    read("shape", emitter.shape);
    read("burst", emitter.burst);
    read("delay", emitter.delay);
    read("rate", emitter.rate);
    read("perMetre", emitter.perMetre);
    read("offset", emitter.offset);
    read("extent", emitter.extent);
    read("direction", emitter.direction);
    read("spread", emitter.spread);
    read("speed", emitter.speed);
    read("gravity", emitter.gravity);
    read("drag", emitter.drag);
    read("attached", emitter.attached);
    read("life", emitter.life);
    read("size", emitter.size);
    read("growth", emitter.growth);
    read("spin", emitter.spin);
    read("stretch", emitter.stretch);
    read("flat", emitter.flat);
    read("glow", emitter.glow);
    emitter.colours = field["colours"].AsList<Color>();

    if (emitter.colours.empty()) field["colours"].Fail("expected a colour");
    // Checks both ends, since either may be the lower one.
    if (std::min(emitter.life.x, emitter.life.y) <= 0) field["life"].Fail("expected seconds above zero");
    return emitter;
}

}  // namespace

ParticleEffect ParticleEffect::Load(Content& content, const std::string& path) {
    ParticleEffect effect;
    for (const DataField& field : DataField::Load(content, path).Items()) effect.emitters.push_back(ReadEmitter(field));
    return effect;
}

}  // namespace Quorvane
