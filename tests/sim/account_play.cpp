#include "sim/account_play.h"

#include "base/text.h"
#include "game/game.h"
#include "match/flow/game_controller.h"
#include "profile/account/playfab_manager.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using enum AccountOutage::When;

// Cheap enough for every purse, and each a visible change.
constexpr std::array kWares{"avatar_altans", "avatar_elgem", "avatar_khaured", "avatar_lopati", "avatar_oneros"};
// Longer than a heartbeat, so that the first device may find out either way.
constexpr float kSecondsPausedAfterLogin = 8;
// Until it is ended, once the second device is in.
constexpr float kLongestPause = 3600;

bool IsCall(const HttpRequest& request, std::string_view call) {
    return request.url.ends_with(fmt::format("/{}", call));
}

// Picks the `index`th request that `matches`.
MemoryServices::Trigger Counting(int index, std::function<bool(const HttpRequest&)> matches) {
    return [index, matches = std::move(matches)](const HttpRequest& request) mutable {
        return matches(request) && index-- == 0;
    };
}

}  // namespace

AccountPlay::AccountPlay(MatchHarness& match, AccountAudit& audit, AccountFaults chosen, std::uint64_t seed)
    : match(match), audit(audit), faults(std::move(chosen)), random(seed) {
    for (const AccountOutage& outage : faults.outages) Arm(outage);
}

void AccountPlay::Arm(const AccountOutage& outage) {
    const auto isLogin = [](const HttpRequest& request) { return IsCall(request, "LoginWithEmailAddress"); };
    const auto isDownload = [](const HttpRequest& request) {
        return IsCall(request, "GetUserData") && Contains(request.body, R"("save")");
    };
    const auto isRewardUpload = [](const HttpRequest& request) {
        const GameController* game = GameController::instance();
        return IsCall(request, "UpdateUserData") && Contains(request.body, R"({"Data":{"save")") && game &&
               game->rewardDropped;
    };
    const auto isLate = [this, after = outage.after](const HttpRequest&) { return match.Elapsed() >= after; };
    MemoryServices& service = match.accounts;
    if (outage.when == Login) service.GoDownAt(Counting(outage.player, isLogin), outage.seconds);
    if (outage.when == Download) service.GoDownAt(Counting(outage.player, isDownload), outage.seconds);
    if (outage.when == MatchEnd) service.GoDownAt(isRewardUpload, outage.seconds);
    if (outage.when == InMatch) service.GoDownAt(isLate, outage.seconds);
}

void AccountPlay::AfterMatch() {
    Device& first = *match.players.front();
    if (faults.purchase && std::ranges::count(match.Present(), &first) > 0) {
        if (faults.secondDevice) {
            PlayOnSecondDevice(first, *faults.secondDevice);
        } else if (GoHome(first)) {
            Buy(first);
        }
    }
    // An outage may begin as another ends, and then the writes wait for it too.
    const double done = match.Elapsed();
    while (match.Elapsed() < std::max(done, match.accounts.UpAgainAt()) + kSecondsToLand) match.Step();
}

// The first device is paused until its heartbeat no longer holds the account, and a second logs in on it. Then both
// carry on, in either order.
void AccountPlay::PlayOnSecondDevice(Device& first, float pastGuard) {
    const float guard = static_cast<float>(PlayfabManager::kLoginGuardSeconds) + PlayfabManager::kHeartbeatSeconds;
    match.Pause(first, kLongestPause);
    match.Run(guard + pastGuard);

    Device& second = match.AddDevice();
    match.accounts.Serve(second);
    match.relay.Serve(second);
    second.With([] { InstallGame({}); });
    match.Step(2);
    match.accounts.LogInPatiently(second, NicknameOf(first));
    audit.Taken(first, second, match.accounts.logins.back().at);
    ++secondDevices;

    const bool firstGoesFirst = random.Value() < 0.5f;
    if (!firstGoesFirst && GoHome(second)) Buy(second);
    match.Run(kSecondsPausedAfterLogin);
    match.Resume(first);
    if (GoHome(first)) Buy(first);
    if (firstGoesFirst && GoHome(second)) Buy(second);
}

// Past whatever the match's end and the menu show, as a player would. False when no way home was found.
bool AccountPlay::GoHome(Device& player) {
    constexpr std::array kWayHome{"CloseRewards", "AccountSignNotice/OK", "BackToMenu"};
    const Hands hands = match.HandsOf(player);
    for (const double until = match.Elapsed() + kSecondsToGoHome; match.Elapsed() < until; match.Step()) {
        if (hands.Reach("OpenShop") && !hands.Sees("ProfileLoading")) {
            audit.WentHome(player);
            return true;
        }
        const auto next =
            std::ranges::find_if(kWayHome, [&](const char* button) { return hands.Reach(button).has_value(); });
        if (next != kWayHome.end()) hands.Tap(*next);
    }
    return false;
}

// Through the shop's screens, as a tap would.
void AccountPlay::Buy(Device& player) {
    std::vector<std::string> wares(kWares.begin(), kWares.end());
    const auto owned = player.With([] { return LiveProfile().GetUnlockedItems(); });
    std::erase_if(wares, [&](const std::string& item) { return std::ranges::count(owned, item) > 0; });
    if (wares.empty()) return;
    const std::string item = random.Pick(wares);
    const Purse was = player.With([] { return PurseOf(LiveProfile()); });

    const Hands hands = match.HandsOf(player);
    hands.Tap("OpenShop");
    hands.Tap("Grid/" + item);
    const auto outage = std::ranges::find(faults.outages, Purchase, &AccountOutage::when);
    if (outage != faults.outages.end()) {
        match.accounts.GoDownAt([](const HttpRequest&) { return true; }, outage->seconds);
        faults.outages.erase(outage);
    }
    hands.Tap("Transaction/Confirm");
    RecordChange(player, was, item);
}

void AccountPlay::RecordChange(Device& player, const Purse& was, std::string item) {
    const Purse now = player.With([] { return PurseOf(LiveProfile()); });
    if (now != was) audit.Record(player, {now[0] - was[0], now[1] - was[1], now[2] - was[2]}, std::move(item));
}

}  // namespace Quorvane::Testing
