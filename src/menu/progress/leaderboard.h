#pragma once

#include "engine/scene/singleton.h"
#include "menu/page.h"

namespace Quorvane::Vantrel {

class LeaderBoardPlayerDataRow final : public Component {
public:
    Text* rank = nullptr;
    Text* playerName = nullptr;
    Text* trophyCount = nullptr;
};

// The trophy ranking, fetched anew whenever it is shown.
class Leaderboard final : public Singleton<Leaderboard> {
public:
    static Leaderboard& Build(const Page& page);

    // `rank` counts from 0.
    void DisplayPlayerOnLB(int rank, const std::string& name, int trophyCount);
    // Marks a gap between two parts of the ranking.
    void ShowDotDotDot();

private:
    void OnWake() override;
    void OnEnable() override;

    void EndWait(bool fetched) const;

    Object* leaderboardContainer = nullptr;
    Object* spinner = nullptr;
    Text* note = nullptr;
};

}  // namespace Quorvane::Vantrel
