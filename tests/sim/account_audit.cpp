/*
 * Works out what each account should hold and compares it with what the account service really
 * stores. Open must come first for a device, as Record and Taken look up its account and throw if
 * there is none. They add the deals and mark those that may be lost. Check then looks for
 * forbidden writes before it compares purses, items and statistics, and stops at the first Foul.
 */
#include "sim/account_audit.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "profile/account/playfab_manager.h"
#include "profile/save/save_manager.h"
#include "sim/referee.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using Json = nlohmann::json;

// Both texts are searched for in the device's log. If the game's wording changes, devices no
// longer count as told, and their lost deals are reported as missing.
constexpr const char* kLoggedOutForAnother = "This account was logged in on another device";
constexpr const char* kReplacedUnsent = "replaced progress of this device that it lacked";

Purse Plus(Purse purse, const Purse& change) {
    for (std::size_t i = 0; i < purse.size(); ++i) purse[i] += change[i];
    return purse;
}

}  // namespace

Purse PurseOf(const Utilities::SaveData::PlayerData& profile) {
    return {profile.XP, static_cast<int>(profile.Credits), profile.Trophy};
}

std::string NicknameOf(Device& player) {
    return player.With(SaveManager::instance)->data.gameData.nickname;
}

void AccountAudit::Open(Device& player, Purse purse) {
    // The inner assignment notes the device's account and at once gives the key for its starting
    // purse.
    before[accountOf[&player] = NicknameOf(player)] = purse;
}

void AccountAudit::Record(Device& player, Purse change, std::string item) {
    // A deal made on a device that has already lost its account is excusable from the start.
    deals[accountOf.at(&player)].push_back({&player, change, std::move(item), takenAt.contains(&player)});
}

// What `first` made before and had not sent yet may be lost from now on.
void AccountAudit::Taken(Device& first, Device& second, double moment) {
    takenAt[&first] = moment;
    // From now on the second device's deals go to the same account as the first's.
    accountOf[&second] = accountOf.at(&first);
    const bool unsent = first.With([] { return PlayfabManager::Instance()->HasUnsentProgress(); });
    // Only this device's deals are marked, and only if something was unsent at this moment. A mark
    // made earlier stays.
    for (Deal& deal : deals[accountOf.at(&first)]) deal.excusable |= deal.device == &first && unsent;
}

void AccountAudit::Check() const {
    CheckWrites();
    for (const auto& [name, made] : deals) CheckAccount(name);
}

void AccountAudit::CheckWrites() const {
    for (const MemoryServices::Write& write : match.accounts.writes) {
        const auto taken =
            std::ranges::find_if(takenAt, [&](const auto& entry) { return entry.first == write.device; });
        // A write that went out before, and landed late, as from a device that then stood still, was no choice.
        if (taken != takenAt.end() && write.sent > taken->second) {
            // With the account taken at 100 s, a write sent at 103.5 s is reported as 3.5 s late,
            // while one sent at 99 s passes.
            throw Foul("{}'s first device wrote {} to the account {:.1f} s after another device took it",
                       accountOf.at(taken->first), write.call, write.sent - taken->second);
        }
    }
}

// Any excused deals may be missing, and each of the others must be there.
void AccountAudit::CheckAccount(const std::string& name) const {
    std::vector<const Deal*> excused;
    Purse due = before.at(name);
    const Cloud cloud = InCloud(name);
    for (const Deal& deal : deals.at(name)) {
        // Both are needed. If the device never told its player of the loss, an excusable deal is
        // due like any other.
        if (deal.excusable && WasTold(*deal.device)) {
            excused.push_back(&deal);
            continue;
        }
        due = Plus(due, deal.change);
        if (!deal.item.empty() && std::ranges::count(cloud.items, deal.item) == 0)
            throw Foul("{}'s account lacks {}, bought on a device that kept the account", name, deal.item);
    }
    bool matches = false;
    // Tries each combination of excused deals, one bit per deal. With two of them, 0 adds neither,
    // 1 the first, 2 the second and 3 both. Without any, the one pass compares the due purse
    // itself. The work doubles with each deal, and the shift needs fewer than 32.
    for (unsigned subset = 0; subset < 1u << excused.size() && !matches; ++subset) {
        Purse maybe = due;
        for (std::size_t i = 0; i < excused.size(); ++i) {
            if (subset & 1u << i) maybe = Plus(maybe, excused[i]->change);
        }
        matches = cloud.purse == maybe;
    }
    if (!matches)
        throw Foul("{}'s account holds {}, not {} (and {} deals that may be lost)", name, cloud.purse, due,
                   excused.size());
    if (home.contains(name) && cloud.statistic != cloud.purse[2])
        throw Foul("{}'s trophy statistic is {}, but the account's save holds {}", name, cloud.statistic,
                   cloud.purse[2]);
}

bool AccountAudit::WasTold(const Device& device) {
    return device.Logged(kLoggedOutForAnother) || device.Logged(kReplacedUnsent);
}

// As another client of the service would read it.
AccountAudit::Cloud AccountAudit::InCloud(const std::string& name) const {
    const auto call = [&](const std::string& function, const Json& body, const std::string& ticket) {
        const HttpHeaders headers{{"Content-Type", "application/json"}, {"X-Authorization", ticket}};
        // A refused call has no "data", so it throws here and does not pass for an empty account.
        return Json::parse(match.accounts.Answer({"POST", "/Client/" + function, headers, body.dump()}).body)
            .at("data");
    };
    const Json form{{"TitleId", "LOCAL"}, {"Email", Accounts::EmailOf(name)}, {"Password", Accounts::kPassword}};
    const std::string ticket = call("LoginWithEmailAddress", form, "").at("SessionTicket");
    const Json data = call("GetUserData", Json::object(), ticket).at("Data");
    if (!data.contains("save")) throw Foul("{}'s account holds no save", name);
    const std::string text = data.at("save").at("Value");
    const Json statistics = call("GetPlayerStatistics", Json{{"StatisticNames", {"Trophy"}}}, ticket).at("Statistics");

    // The save is read within a player's app, so the match must still have its first player.
    const App::Scope scope(match.players.front()->app);
    const auto save = Utilities::SaveData::SaveData::FromJson(text).value();
    const Utilities::SaveData::PlayerData& profile = *save.autoSaveSlots.at(0).playerData;
    // The -1 stands for a missing statistic, so that it is not mistaken for zero trophies.
    return {PurseOf(profile), statistics.empty() ? -1 : statistics.front().at("Value").get<int>(),
            profile.GetUnlockedItems()};
}

}  // namespace Quorvane::Testing
