/*
 * Remembers renderers together with a copy of the material each wore, so that a temporary look can
 * be laid over them and taken off again. Add records the material before it applies a look, and
 * DrawWith builds from that record, so looks replace one another instead of piling up.
 */
#include "match/abilities/fading_parts.h"

namespace Quorvane::Vantrel {

void FadingParts::Gather(std::initializer_list<Object*> objects) {
    // Nothing is restored here, so a look still worn at this point would be recorded as a part's
    // own.
    parts.clear();
    for (Object* object : objects) {
        if (object) Add(*object);
    }
}

void FadingParts::Add(Object& object, Look look) {
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        parts.push_back({renderer, renderer->material});
        if (look) renderer->material = look(renderer->material);
    }
}

void FadingParts::Drop(const Object& object) {
    std::erase_if(parts, [&](const Part& part) {
        if (part.renderer && !part.renderer->GetObject().IsWithin(object)) return false;
        if (part.renderer) part.renderer->material = part.own;
        return true;
    });
}

void FadingParts::SetCutout(float height) const {
    for (const Part& part : parts) {
        if (part.renderer) part.renderer->material.cutoutHeight = height;
    }
}

void FadingParts::Restore() const {
    DrawWith([](const Material& own) { return own; });
}

// The glow belongs to the x-ray, which may have come or gone since.
void FadingParts::DrawWith(Look look) const {
    for (const Part& part : parts) {
        if (!part.renderer) continue;
        const Vec3 glow = part.renderer->material.emission;
        part.renderer->material = look(part.own);
        part.renderer->material.emission = glow;
    }
}

void FadingParts::SetFresnelPower(float power) const {
    for (const Part& part : parts) {
        if (part.renderer) part.renderer->material.fresnelPower = power;
    }
}

float DissolveOut(float t, float seconds) {
    // By the header's heights, a quarter of the time gives 2 - 4 * 0.25 = 1 and half gives 0; the
    // min holds -2 once t passes seconds.
    return Material::kWhole - 2 * Material::kWhole * std::min(t / seconds, 1.f);
}

float DissolveIn(float t, float seconds) {
    return -DissolveOut(t, seconds);
}

}  // namespace Quorvane::Vantrel
