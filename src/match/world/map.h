#pragma once

#include "engine/camera/virtual_camera.h"

namespace Quorvane::Vantrel {

// A level's scenery, colliders and lighting, and its marks as art/README.md names them.
class Map final : public Component {
public:
    // Adds the map of that name, such as "jungle". Throws `ContentError`.
    static Map& Load(Object& parent, std::string_view name);

    Object& Mark(std::string_view name) const;  // throws `ContentError`
    // "<kind>_0" and those that follow it.
    std::vector<Object*> Marks(std::string_view kind) const;

    // For the "Camera_" marks.
    Viewpoint ViewFrom(std::string_view mark) const;
    std::vector<Viewpoint> Flyover() const;
};

}  // namespace Quorvane::Vantrel
