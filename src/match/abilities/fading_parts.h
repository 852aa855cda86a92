#pragma once

#include "engine/render/mesh_renderer.h"

namespace Quorvane::Vantrel {

// The renderers of one look, with the materials they wore when they were gathered, so an effect can lay its own
// over them and put them back.
class FadingParts {
public:
    using Look = Material (*)(const Material& own);

    // Every shown renderer on and under the objects, enabled or not. Any may be empty.
    void Gather(std::initializer_list<Object*> objects);
    // Draws the new parts with `look`, when there is one.
    void Add(Object& object, Look look = nullptr);
    // Gives back the parts on and under `object` as they were, and forgets them.
    void Drop(const Object& object);

    // "_Cutout_Height": 2 whole, -2 gone.
    void SetCutout(float height) const;
    void Restore() const;
    // Each part wears what `look` makes of its own material.
    void DrawWith(Look look) const;
    void SetFresnelPower(float power) const;

    bool IsEmpty() const { return parts.empty(); }

private:
    struct Part {
        Handle<MeshRenderer> renderer;
        Material own;
    };

    std::vector<Part> parts;
};

// Dissolve heights: from whole to gone over `seconds`, or back, `t` seconds in.
float DissolveOut(float t, float seconds);
float DissolveIn(float t, float seconds);

}  // namespace Quorvane::Vantrel
