#include "sim/settlement.h"

#include <fmt/ranges.h>

#include "base/text.h"
#include "match/hud/panels/game_over_ui.h"
#include "profile/account/playfab_manager.h"
#include "profile/save/save_manager.h"
#include "sim/referee.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// Enough that a penalty does not meet the floor, and that a purchase can be paid.
constexpr int kTrophies = 100;
constexpr int kCredits = 1000;
// Far enough from the next that no reward reaches it, which would change the purse once more at the next menu.
constexpr int kLevel = 20;

std::string ResultOn(Device& player) {
    return player.With(GameOverUI::instance)->winnerNameText->text;
}

}  // namespace

Settlement::Settlement(MatchHarness& match, AccountAudit& audit) : match(match), audit(audit) {
    for (Device* player : match.players) {
        player->With([&] {
            LiveProfile().Trophy = kTrophies;
            LiveProfile().Credits = kCredits;
            LiveProfile().Level = kLevel;
            SaveManager::instance()->AutoSave();
            PlayfabManager::Instance()->UpdatePlayerStatistic(kTrophies);
            before[player] = PurseOf(LiveProfile());
        });
        audit.Open(*player, before[player]);
    }
}

void Settlement::Check() const {
    const std::vector<Device*> present = match.Present();
    for (Device* player : present) {
        const std::string name = NicknameOf(*player);
        if (ResultOn(*player) != ResultOn(*present.front())) {
            throw Foul("{} reads \"{}\", another \"{}\"", name, ResultOn(*player), ResultOn(*present.front()));
        }
        const Purse due = Due(*player), held = PurseOf(player->With(LiveProfile));
        if (held != due) throw Foul("{} holds {}, not {}, after \"{}\"", name, held, due, ResultOn(*player));
        const Purse& had = before.at(player);
        audit.Record(*player, {due[0] - had[0], due[1] - had[1], due[2] - had[2]});
    }
}

Purse Settlement::Due(Device& player) const {
    const std::string result = ResultOn(player);
    Purse purse = before.at(&player);
    // No result, as when the room waits for an opponent again, changes nothing either.
    if (result.empty() || Contains(result, "Draw")) return purse;

    const std::string side = !Follows4v4Rules(match.mode)                                 ? NicknameOf(player)
                             : MatchHarness::CharacterOf(player).teamID == Teams::TeamRed ? "Team Red"
                                                                                          : "Team Blue";
    const RewardTable& table = player.With(RewardTable::Get);
    const RewardSO& reward = result.starts_with(side + " won") ? table.victory : table.penalty;
    return {purse[0] + reward.XPReward, purse[1] + reward.CreditsReward, purse[2] + reward.TrophyReward};
}

}  // namespace Quorvane::Testing
