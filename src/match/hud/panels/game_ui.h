#pragma once

#include "catalog/modes/teams.h"
#include "engine/scene/singleton.h"
#include "engine/ui/text.h"
#include "match/hud/panels/team_indicator.h"

namespace Quorvane::Vantrel::Dredgeling {

// What every player sees during play: the turn timer between the two teams, and the question before quitting.
class GameUI final : public Singleton<GameUI> {
public:
    static void Build(Object& root);

    void InitialiseTeamIndicator(const std::vector<PlayableCharacter*>& red,
                                 const std::vector<PlayableCharacter*>& blue);
    // `currentCount` counts among the team's living characters.
    void HighlightCurrentPlayer(Teams team, int currentCount);
    void GreyOutTeamIndicator(Teams team, int currentCount);
    void SetPlayerTurn(std::string_view nickname) const;
    // With one decimal, as the master sends it.
    void ShowSecondsLeft(float seconds, bool isCounting);
    // The share of the screen's height, from its top, that the turn bar covers: 0 while it is hidden.
    float CoveredFromTop() const;

    void ToggleQuitConfirmPanel(bool toggle) const { quitConfirmPanel->SetActive(toggle); }
    void ConfirmQuit();

    Text* timerText = nullptr;

private:
    using Indicators = std::vector<TeamIndicator*>;

    void OnWake() override { BecomeInstance(); }
    void OnStart() override;
    void AddTurnBar(Object& screen);
    void AddQuitQuestion(Object& screen);
    Indicators* IndicatorsWith(Teams team, int position);

    Object* turnBar = nullptr;
    Object* redRow = nullptr;
    Object* blueRow = nullptr;
    Image* timerFace = nullptr;
    Text* playerTurnText = nullptr;
    Object* quitConfirmPanel = nullptr;
    Object* blackImage = nullptr;
    Indicators teamRedImages;
    Indicators teamBlueImages;
    int shownTenths = -1;
};

}  // namespace Quorvane::Vantrel::Dredgeling

namespace Quorvane::Vantrel {
using Dredgeling::GameUI;
}
