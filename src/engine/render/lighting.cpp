/*
 * Reads the sun, sky and fog over the defaults in Atmosphere, and makes the shadow map on first
 * use.
 */
#include "engine/render/lighting.h"

#include "engine/render/shadow_map.h"

namespace Quorvane {

Lighting::Lighting() = default;

Lighting::Lighting(const DataField& extras) {
    // A missing key keeps the field's default.
    const auto read = [&](std::string_view key, auto& field) { field = extras.Or(key, field); };
    read("sunColour", atmosphere.sunColour);
    read("skyLight", atmosphere.skyLight);
    read("groundLight", atmosphere.groundLight);
    read("skyHorizon", atmosphere.skyHorizon);
    read("skyZenith", atmosphere.skyZenith);
    read("fogColour", atmosphere.fogColour);
    read("fogStart", atmosphere.fogStart);
    read("fogEnd", atmosphere.fogEnd);
}

// Defined here because unique_ptr needs the complete ShadowMap to delete it.
Lighting::~Lighting() = default;

ShadowMap& Lighting::Shadows() {
    if (!shadows) shadows = std::make_unique<ShadowMap>();
    return *shadows;
}

}  // namespace Quorvane
