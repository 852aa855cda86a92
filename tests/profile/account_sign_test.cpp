/*
 * Checks the sign that shows while progress has not reached the player's account, and the notice
 * that tells of progress replaced by another device's. A switchable outage sits between a device
 * and the simulated account service: a test turns it on, gives a reward, watches the menu or the
 * victory screen, and turns it off again. The sign must go by itself once the upload succeeds,
 * while the notice waits for a tap.
 */
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "engine/platform/screen.h"
#include "profile/account/playfab_manager.h"
#include "profile/rewards/reward_handler.h"
#include "support/match_harness.h"
#include "support/menu_test.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;

constexpr const char* kSign = "AccountSign";
constexpr const char* kNotice = "AccountSignNotice";

// Answers as the service would, but for nothing while it is `down`, and for no upload while `uploadsFail`.
struct Outage {
    // The flags are looked up at each request, so a test can flip them at any time without calling
    // this again. The handler holds on to this object and to the accounts, which must both outlive
    // the device's requests.
    void Serve(Device& device, const Accounts& accounts) {
        device.http->server = [this, &accounts](const HttpRequest& request) {
            // An upload is recognised by how the save begins in its body. With uploadsFail alone,
            // logins and downloads still get their answers.
            const bool cut = down || (uploadsFail && Contains(request.body, R"({"Data":{"save")"));
            return cut ? HttpResponse::NoAnswer("Cannot reach the server") : accounts.Answer(request);
        };
    }

    bool down = false;
    bool uploadsFail = false;
};

class AccountSignInMenu : public MenuTest {
protected:
    AccountSignInMenu() { outage.Serve(device, server.accounts); }

    Outage outage;
};

TEST_F(AccountSignInMenu, StaysWhileProgressFailsToReachTheAccount) {
    EXPECT_FALSE(hands.Sees(kSign));
    outage.down = true;
    // The reward is progress that now has to be uploaded, which the outage prevents.
    RewardHandler::Instance()->GiveReward({{"Credits", 340}});
    Run(1);
    ASSERT_TRUE(hands.Sees(kSign));
    EXPECT_TRUE(hands.Reads("Not saved to your account yet"));
    SavePictures("account_sign");
    Run(20);  // through some tries, which it outlasts
    EXPECT_TRUE(hands.Sees(kSign));

    outage.down = false;
    // Waits one second longer than kLastRetrySeconds, so that a try put off during the outage
    // still has time to come.
    EXPECT_TRUE(RunUntil([&] { return !hands.Sees(kSign); }, PlayfabManager::kLastRetrySeconds + 1));
    EXPECT_FALSE(PlayfabManager::Instance()->HasUnsentProgress());
}

// The developer panel's download brings a copy that another device wrote over the one that this device played on.
TEST_F(AccountSignInMenu, SaysInPlainWordsThatUnsentProgressWasReplaced) {
    outage.uploadsFail = true;
    RewardHandler::Instance()->GiveReward({{"Credits", 340}});
    Run(1);
    // Logs in to Ada's account by asking the service directly, past the device, which therefore
    // learns nothing of the other save. The session ticket from the answer authorises the upload
    // below.
    const auto login =
        nlohmann::json::parse(server.accounts
                                  .Answer({"POST",
                                           "/Client/LoginWithEmailAddress",
                                           {{"Content-Type", "application/json"}},
                                           fmt::format(R"({{"TitleId":"LOCAL","Email":"{}","Password":"{}"}})",
                                                       Accounts::EmailOf("Ada"), Accounts::kPassword)})
                                  .body);
    Utilities::SaveData::SaveData elsewhere;
    // A single slot with 90 credits stands for the other device's progress, and differs from the
    // 340 that were just given here.
    elsewhere.autoSaveSlots.resize(1);
    elsewhere.autoSaveSlots[0].playerData->Credits = 90;
    nlohmann::json body;
    body["Data"]["save"] = elsewhere.ToJson();
    server.accounts.Answer(
        {"POST",
         "/Client/UpdateUserData",
         {{"Content-Type", "application/json"}, {"X-Authorization", login["data"]["SessionTicket"].get<std::string>()}},
         body.dump()});

    outage.uploadsFail = false;
    // Started right after uploads work again and before any time runs, so the download meets
    // progress that is still unsent.
    PlayfabManager::Instance()->DownloadJsonFileFromPlayfab();
    ASSERT_TRUE(RunUntil([&] { return hands.Sees(kNotice); }));
    Run(0.5f);  // as it comes in
    EXPECT_TRUE(hands.Reads("newer progress from another device"));
    EXPECT_TRUE(hands.Reads("had not reached your account was replaced"));
    // The account's copy replaces the local one as a whole: the 340 credits are not added to the
    // 90.
    EXPECT_EQ(LiveProfile().Credits, 90);
    SavePictures("account_progress_replaced");
    Run(10);
    EXPECT_TRUE(hands.Sees(kNotice));  // until it has been read
    hands.Tap(kNotice + std::string("/OK"));
    Run(0.5f);
    EXPECT_FALSE(hands.Sees(kNotice));
}

// The reward is given on the victory screen, so the sign shows there, and the reward reaches the account later.
TEST(AccountSignInMatch, ShowsOnTheVictoryScreenUntilTheRewardLands) {
    MatchHarness match(GameName::Jungle_1v1);
    Device& red = match.AddPlayer();
    Device& blue = match.AddPlayer();
    Outage outage;
    // Just red is cut off. Blue keeps its connection to the accounts.
    outage.Serve(red, match.accounts);
    match.Begin();
    const int credits = red.With([] { return static_cast<int>(LiveProfile().Credits); });

    // Down before the match is decided, so that the winner's reward cannot be uploaded when it is
    // given.
    outage.down = true;
    // Blue is the one defeated, as red reads VICTORY.
    ASSERT_TRUE(match.Defeat(blue, red));
    match.Run(2);
    const Hands hands = match.HandsOf(red);
    EXPECT_TRUE(hands.Reads("VICTORY"));
    EXPECT_TRUE(hands.Sees(kSign));
    for (const auto& [shape, size] : {std::pair{"16x9", Int2(1920, 1080)}, {"4x3", Int2(1024, 768)}}) {
        red.With([size] { Service<Screen>().size = size; });
        // Gives the screen time to settle into its new size before the picture is taken.
        match.Run(0.4f);
        red.SavePicture(fmt::format("match_account_sign_{}", shape));
    }

    outage.down = false;
    EXPECT_TRUE(match.RunUntil([&] { return !hands.Sees(kSign); }, PlayfabManager::kLastRetrySeconds + 1));
    red.With([&] {
        // Compared with the credits from before the victory, so the reward is still there after
        // the upload.
        EXPECT_GT(LiveProfile().Credits, credits);
        EXPECT_FALSE(PlayfabManager::Instance()->HasUnsentProgress());
    });
}

}  // namespace
}  // namespace Quorvane::Vantrel
