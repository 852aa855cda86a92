#pragma once

#include "base/enum_names.h"
#include "catalog/modes/game_name.h"
#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// Picks one game mode from the list.
class GameModeButton final : public Component {
public:
    GameModeButton(Text& gameModeText, Utilities::UI::UIOptions& uiOptions, GameName selectedGame)
        : gameModeText(gameModeText), uiOptions(uiOptions), selectedGame(selectedGame) {}

    void SelectGameMode() { uiOptions.SetGameMode(static_cast<int>(selectedGame)); }

private:
    void OnEnable() override;

    Text& gameModeText;
    Utilities::UI::UIOptions& uiOptions;
    GameName selectedGame;
};

// A card that shows the selected mode and opens the list of all, which is a dialog on `popups`. Only a `developer`
// finds the test maps there.
Utilities::UI::UIOptions& AddModePicker(Object& parent, Object& popups, const Placement& placement, bool developer);

// What a player reads for a mode, as the list of public games names it: "1v1 Jungle".
std::string ModeTitle(GameName mode);

// The picture of a mode's map.
std::string PictureOf(GameName mode);

}  // namespace Quorvane::Vantrel
