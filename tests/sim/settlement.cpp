#include "sim/settlement.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "match/hud/panels/game_over_ui.h"
#include "profile/save/save_manager.h"
#include "sim/referee.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using Json = nlohmann::json;

// Enough that a penalty does not meet the floor.
constexpr int kTrophies = 100;

std::array<int, 3> PurseOf(const Utilities::SaveData::PlayerData& profile) {
    return {profile.XP, static_cast<int>(profile.Credits), profile.Trophy};
}

std::string NicknameOf(Device& player) {
    return player.With(SaveManager::instance)->data.gameData.nickname;
}

std::string ResultOn(Device& player) {
    return player.With(GameOverUI::instance)->winnerNameText->text;
}

}  // namespace

Settlement::Settlement(MatchHarness& match) : match(match) {
    for (Device* player : match.players) {
        const App::Scope scope(player->app);
        LiveProfile().Trophy = kTrophies;
        SaveManager::instance()->AutoSave();
        before[player] = PurseOf(LiveProfile());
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
        if (InCloud(*player) != due) throw Foul("{}'s cloud save holds {}, not {}", name, InCloud(*player), due);
    }
}

Settlement::Purse Settlement::Due(Device& player) const {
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

// As another client of the service would read it.
Settlement::Purse Settlement::InCloud(Device& player) const {
    const auto call = [&](const std::string& name, const Json& body, const std::string& ticket) {
        const HttpHeaders headers{{"Content-Type", "application/json"}, {"X-Authorization", ticket}};
        return Json::parse(match.accounts.Answer({"POST", "/Client/" + name, headers, body.dump()}).body).at("data");
    };
    const Json form{
        {"TitleId", "LOCAL"}, {"Email", Accounts::EmailOf(NicknameOf(player))}, {"Password", Accounts::kPassword}};
    const std::string ticket = call("LoginWithEmailAddress", form, "").at("SessionTicket");
    const std::string save = call("GetUserData", Json::object(), ticket).at("Data").at("save").at("Value");

    const App::Scope scope(player.app);
    return PurseOf(*Utilities::SaveData::SaveData::FromJson(save).value().autoSaveSlots.at(0).playerData);
}

}  // namespace Quorvane::Testing
