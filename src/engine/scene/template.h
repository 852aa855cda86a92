#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace Quorvane {

// A recipe for an object: `build` adds its components and children, and wires them.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds one under `parent` (empty: at the top of the scene), then wakes it.
Object& Instantiate(const Template& recipe, Object* parent = nullptr);
// The pose, in the world's frame, is set before the recipe runs.
Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent = nullptr);
// Builds one that is inactive, and so has not woken.
Object& InstantiateHidden(const Template& recipe, Object* parent = nullptr);

// An empty object at the top of the scene.
Object& CreateObject(std::string name);

}  // namespace Quorvane
