#pragma once

#include "match/world/map.h"

namespace Quorvane::Bench {

// A map with its props, and eight armed characters who run in circles at their spawn points.
class FrameScene final : public Component {
public:
    static constexpr int kCharacters = 8;

    explicit FrameScene(std::string mapName) : mapName(std::move(mapName)) {}

    void Follow(int character);  // counts round
    void LookFrom(std::string_view mark);
    std::vector<std::string> CameraMarks() const;

    void OnWake() override;
    void OnFrame() override;

private:
    void AddCharacter(const Object& spawn);

    std::string mapName;
    Vantrel::Map* map = nullptr;
    VirtualCamera* view = nullptr;
    std::vector<Object*> characters;
};

}  // namespace Quorvane::Bench
