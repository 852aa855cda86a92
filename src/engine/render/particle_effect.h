#pragma once

#include "engine/content/data_field.h"

namespace Quorvane {

enum class SpriteShape { Glow, Puff, Spark, Ring, Chip, Star, Ribbon };

// One kind of particle in an effect. Pairs are ranges to draw from, unless they say otherwise.
struct Emitter {
    SpriteShape shape = SpriteShape::Glow;

    // How many: at once, `delay` seconds into the effect; for each second that it plays; for each metre that it moves.
    int burst = 0;
    float delay = 0;
    float rate = 0;
    float perMetre = 0;

    // They start within `extent` of `offset`, and fly within `spread` degrees of `direction`, all in the object's
    // frame.
    Vec3 offset{};
    Vec3 extent{};
    Vec3 direction = kForward;
    float spread = 180;
    Vec2 speed{};
    float gravity = 0;  // times the world's; negative rises
    float drag = 0;
    bool attached = false;  // they move with the object

    Vec2 life{1};
    Vec2 size{0.3f};                     // across, in metres
    Vec2 growth{1};                      // times that, at birth and at death
    float spin = 0;                      // at most, in degrees a second
    float stretch = 0;                   // drawn as long as its path in this many seconds
    bool flat = false;                   // lies across `direction` instead of facing the camera
    std::vector<Color> colours{kWhite};  // evenly through its life
    Vec2 glow{};                         // at birth and at death: 0 is lit paint, 1 light that is added
};

// A JSON list of emitters, with the names of their fields: `LoadAsset<ParticleEffect>(path)`.
struct ParticleEffect {
    static ParticleEffect Load(Content& content, const std::string& path);

    std::vector<Emitter> emitters;
};

}  // namespace Quorvane
