#pragma once

#include "catalog/modes/teams.h"
#include "engine/scene/singleton.h"
#include "match/hud/panels/player_row.h"

namespace Quorvane::Vantrel {

class PlayableCharacter;

// The room panel: its name, its players and later the two teams, and the way out.
class RoomDetailsUI final : public Singleton<RoomDetailsUI> {
public:
    static void Build(Object& root);

    void RefreshPlayerList();
    void BannerUpdated(const std::string&) { RefreshPlayerList(); }
    void InitialiseTeamIndicator() const;
    void ForceAllPlayerStatusToReady();

    void ShowTeamPlayerList();
    // `num` counts among the team's living characters.
    void HighlightCurrentPlayer(Teams team, int num);
    void ShowDeadPlayerIndicator(Teams team, int num);

    // During play it only asks.
    void LeaveGame() const;
    // Ends the session and goes back to the menu.
    static void ReturnToMenu();

    Object* containerGo = nullptr;
    Text* roomIdText = nullptr;

private:
    using Rows = std::vector<PlayerRow*>;

    void OnWake() override { BecomeInstance(); }
    void OnStart() override;
    static Rows ShowTeam(Object& container, const std::vector<PlayableCharacter*>& characters);
    Rows* RowsWith(Teams team, int num);

    Object* PlayerListContainer = nullptr;
    Object* teamLists = nullptr;
    Object* TeamRedContainer = nullptr;
    Object* TeamBlueContainer = nullptr;
    Rows playerIndicators;
    Rows teamRedIndicators;
    Rows teamBlueIndicators;
};

}  // namespace Quorvane::Vantrel
