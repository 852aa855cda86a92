#pragma once

#include <fmt/core.h>

#include <array>
#include <string>

#include "base/color.h"
#include "base/math.h"

namespace Quorvane::Vantrel {

// Aids for an authoring editor. The running game has none, so the drawing members do nothing.
namespace SkelvishEditor {

inline void DebugBox(Vec3 /*center*/, Vec3 /*size*/, Quat /*rotation*/, Color, float /*timeAlive*/) {}
inline void GizmosBox(Vec3 /*center*/, Vec3 /*size*/, Quat /*rotation*/, Color) {}
inline void DebugCone(Vec3 /*conePos*/, Vec3 /*coneDirection*/, float /*coneAngle*/, float /*range*/, Color,
                      float /*timeAlive*/) {}
inline void DebugRadius(Vec3 /*position*/, float /*radius*/, Color, float /*timeAlive*/) {}

// Bits 0, 1 and 2 of a corner's index are set for the far side in X, Y and Z.
inline std::array<Vec3, 8> CreateBoxCorners(Vec3 center, Vec3 size, Quat rotation) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = center + rotation * (size * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f));
    return corners;
}

std::string ToDebugString(const auto& dictionary) {
    std::string text = "\n";
    for (const auto& [key, value] : dictionary) text += fmt::format("{0} => {1}\n", key, value);
    return text;
}

}  // namespace SkelvishEditor

// Describes an operation for which an editor would offer a button.
struct InspectorButton {
    constexpr explicit InspectorButton(bool enabledInEditor) : EnabledInEditor(enabledInEditor) {}
    constexpr InspectorButton(std::string_view methodName, bool enabledInEditor)
        : MethodName(methodName), EnabledInEditor(enabledInEditor) {}

    const std::string_view MethodName;
    const bool EnabledInEditor;
};

}  // namespace Quorvane::Vantrel
