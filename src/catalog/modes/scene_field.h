/*
 * Pairs a scene's name with its build index and converts to either implicitly, so it fits where
 * text or a number is expected.
 */
#pragma once

#include <string>

namespace Quorvane::Vantrel {

// Names one scene of the game.
class SceneField {
public:
    SceneField() = default;
    SceneField(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

    const std::string& SceneName() const { return name; }
    int SceneIndex() const { return buildIndex; }

    operator const std::string&() const { return name; }
    operator int() const { return buildIndex; }

private:
    std::string name;
    // A default-constructed field keeps -1 and an empty name.
    int buildIndex = -1;
};

}  // namespace Quorvane::Vantrel
