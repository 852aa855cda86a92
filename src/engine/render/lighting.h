#pragma once

#include "engine/content/data_field.h"
#include "engine/scene/roster.h"

namespace Quorvane {

class ShadowMap;

// Colours are linear.
struct Atmosphere {
    Vec3 sunColour{0.95f, 0.85f, 0.7f};
    Vec3 skyLight{0.4f, 0.46f, 0.6f};
    Vec3 groundLight{0.22f, 0.2f, 0.18f};
    Vec3 skyHorizon{0.75f, 0.7f, 0.62f};
    Vec3 skyZenith{0.16f, 0.34f, 0.7f};
    Vec3 fogColour = skyHorizon;
    float fogStart = 60;
    float fogEnd = 400;
};

// The sun, which shines along its object's forward, with the sky and the fog. Shadows fall within the scenery that
// stands under its object's parent.
class Lighting final : public Listed<Lighting> {
public:
    Lighting();
    explicit Lighting(const DataField& extras);
    ~Lighting() override;

    Atmosphere atmosphere;

    ShadowMap& Shadows();  // for the painter

private:
    std::unique_ptr<ShadowMap> shadows;
};

}  // namespace Quorvane
