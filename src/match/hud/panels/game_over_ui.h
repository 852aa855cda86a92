#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Quorvane::Vantrel {

// How a match ended for the local player. One who only watched has none.
enum class Outcome { None, Victory, Defeat, Draw };

namespace Dredgeling {

// The result. It stays until the player leaves.
class GameOverUI final : public Singleton<GameOverUI> {
public:
    static void Build(Object& root);

    void Show(std::string result, Outcome outcome);
    // Also leaves the room, three seconds later.
    void SetWinnerName(std::string_view winnerName);

    Object* screenGo = nullptr;
    Text* winnerNameText = nullptr;

private:
    void OnWake() override { BecomeInstance(); }
    void OnFrame() override;

    Text* title = nullptr;
    CanvasGroup* fade = nullptr;
};

}  // namespace Dredgeling

using Dredgeling::GameOverUI;

}  // namespace Quorvane::Vantrel
