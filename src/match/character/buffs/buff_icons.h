#pragma once

#include "engine/scene/object.h"

namespace Quorvane::Vantrel {

class BuffDebuffManager;
class PlayerWorldCanvas;

// A row under a character's overhead bars with the icon of each buff and debuff that runs on it, on every peer.
class BuffIcons final : public Component {
public:
    static BuffIcons& Build(PlayerWorldCanvas& canvas, BuffDebuffManager& manager);

private:
    void OnWake() override;
    void Show();

    BuffDebuffManager* manager = nullptr;
    std::vector<std::pair<Object*, int>> slots;  // each with the effect type that it shows
};

}  // namespace Quorvane::Vantrel
