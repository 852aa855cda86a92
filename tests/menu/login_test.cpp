/*
 * Takes phones through registration, login, logout and the loss of an account to another device.
 * Typed text goes from the forms to the simulated account service, whose answers appear in the
 * MessageRoom of the form. RememberedOn and StartWith read and write the remembered login straight
 * in a phone's storage, so a test can set up a past login before launch and see what a logout
 * erased. The tests that log in more than one phone share Ada's account, so they must let the
 * heartbeat of one run out before the next may log in.
 */
#include "base/text.h"
#include "catalog/items/item_catalog.h"
#include "menu/login/login_panel_control.h"
#include "menu/shop/shop_manager.h"
#include "profile/account/playfab_manager.h"
#include "support/menu_test.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;
using LoginForms = LoginScreenTest;

TEST_F(LoginForms, ARegistrationIsCheckedRuleByRuleBeforeAnythingIsSent) {
    struct Case {
        const char* password;
        const char* email;
        const char* refusal;  // empty: sent
    };
    // The password is checked before the e-mail, and its length first: "has space" with
    // "no-at-sign" breaks two rules and gets the password's refusal. Length counts characters, not
    // bytes, so five emoji are too short although they take 20 bytes in UTF-8. Five characters are
    // refused and six pass, and the last case shows which punctuation is allowed.
    constexpr Case kCases[] = {
        {"12345", "ada@example.com", "PASSWORD TOO SHORT"},
        {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", "ada@example.com", "PASSWORD TOO SHORT"},
        {"has space", "no-at-sign", "Password contains invalid characters"},
        {"quote\"12", "ada@example.com", "Password contains invalid characters"},
        {"smile\U0001F600", "ada@example.com", "Password contains invalid characters"},
        {"123456", "ada@example", "Email contains invalid characters"},
        {"123456", "ada@@example.com", "Email contains invalid characters"},
        {"123456", "ada @example.com", "Email contains invalid characters"},
        {"!@#$%^&*()_+-=[]{};':\\|,.<>/?`~", "a@b.c", ""},
    };
    hands.Tap("NewAccount");
    for (const Case& c : kCases) {
        hands.Type("RegisterForm/Email", c.email);
        hands.Type("RegisterForm/Password", c.password);
        hands.Tap("Register");
        Run(1);
        const std::string shown = hands.Read("RegisterForm/MessageRoom");
        // Looks at the first character, which is the terminating zero for the case that should be
        // sent.
        if (*c.refusal) {
            EXPECT_EQ(shown, c.refusal) << c.password << " " << c.email;
        } else {
            EXPECT_EQ(shown, "VERIFICATION EMAIL SENT");
        }
    }
}

// The login itself checks nothing, so the account service's refusal is all the player learns, and names each mistake.
TEST_F(LoginForms, ARefusedLoginNamesEveryBadMember) {
    hands.Type("LoginForm/Email", "nobody");
    hands.Type("LoginForm/Password", "short");
    hands.Tap("LogIn");
    EXPECT_TRUE(RunUntil([&] { return hands.Reads("Invalid input parameters"); }));
    // Compares the whole text, so both the e-mail and the password must be named, each on its own
    // line below the general message.
    EXPECT_EQ(hands.Read("LoginForm/MessageRoom"),
              "Invalid input parameters\nEmail: Email address is not valid.\n"
              "Password: Password must be between 6 and 100 characters.");
    SavePictures("login_bad_members");
}

// The choice, the e-mail and the password of the last login on this phone.
struct Remembered {
    int choice;
    std::string email;
    std::string password;
};

// The password is kept among the credentials, apart from the choice and the e-mail in the
// preferences. An absent entry reads as an empty string, so callers can't tell it from a stored
// empty password.
Remembered RememberedOn(Device& phone) {
    const Preferences& preferences = *phone.preferences;
    const auto password = phone.credentials->entries.find(LoginPanelControl::kPasswordEntry);
    return {preferences.GetInt(LoginPanelControl::kRememberKey), preferences.GetString(LoginPanelControl::kEmailKey),
            password == phone.credentials->entries.end() ? "" : password->second};
}

void StartWith(Device& phone, const Remembered& remembered) {
    phone.preferences->SetInt(LoginPanelControl::kRememberKey, remembered.choice);
    phone.preferences->SetString(LoginPanelControl::kEmailKey, remembered.email);
    phone.credentials->entries[LoginPanelControl::kPasswordEntry] = remembered.password;
}

TEST_F(LoginForms, OnlyAWholeRememberedLoginIsTriedAtStart) {
    server.accounts.Create("Ada");
    const std::string email = Accounts::EmailOf("Ada");
    // The first row has all three parts; each of the others lacks one: the password, the e-mail or
    // the choice.
    const struct {
        Remembered remembered;
        bool logsIn;
    } kCases[] = {
        {{1, email, Accounts::kPassword}, true},
        {{1, email, ""}, false},
        {{1, "", Accounts::kPassword}, false},
        {{0, email, Accounts::kPassword}, false},
    };
    for (const auto& [remembered, logsIn] : kCases) {
        Device& phone = AddDevice();
        // Must come before Launch, as the remembered login is tried at the start.
        StartWith(phone, remembered);
        server.Launch(phone);
        Run(3);
        EXPECT_EQ(Hands(*this, phone).Sees("Home"), logsIn)
            << remembered.choice << remembered.email << remembered.password;
        RemoveDevice(phone);
        // The phones use one account, so the removed phone's last heartbeat has to run out, or the
        // next login could be refused for that reason.
        Run(9);
    }
}

TEST_F(LoginForms, ALoginWithoutTheChoiceAndALogoutForgetTheRememberedOne) {
    // Leaves an old login with the choice switched off; signing in without the choice must wipe
    // both the e-mail and the password.
    StartWith(device, {0, "old@example.com", "old-secret"});
    server.SignIn(device, "Ada");
    EXPECT_EQ(RememberedOn(device).email, "");
    EXPECT_EQ(RememberedOn(device).password, "");

    hands.Tap("OpenSettings");
    hands.Tap("LogOut");
    Run(9);  // past the last heartbeat
    // Switches the choice on, so that this login is stored and the logout below has something to
    // erase.
    hands.Tap("Remember");
    hands.Type("LoginForm/Email", Accounts::EmailOf("Ada"));
    hands.Type("LoginForm/Password", Accounts::kPassword);
    hands.Tap("LogIn");
    server.AwaitHome(device);
    EXPECT_EQ(RememberedOn(device).choice, 1);
    EXPECT_EQ(RememberedOn(device).password, Accounts::kPassword);

    hands.Tap("OpenSettings");
    hands.Tap("LogOut");
    Run(3);
    EXPECT_TRUE(hands.Sees("LoginForm"));
    EXPECT_EQ(RememberedOn(device).choice, 0);
    EXPECT_EQ(RememberedOn(device).email, "");
    EXPECT_EQ(RememberedOn(device).password, "");
}

void BuyAvatar(const std::string& id) {
    // Pays in enough for the purchase first, so it doesn't depend on what the profile had. Both
    // calls act on the current device, so a purchase on another one has to be wrapped in its With.
    LiveProfile().Credits += 100;
    ShopManager::Instance()->BuyItem(*ItemCatalog::Get().Find(id));
}

// A phone in the background sends no heartbeat, so another device may log in to its account. Whatever the first then
// buys stays on it alone: it is logged out, and told why, before anything of it reaches the account.
TEST_F(LoginForms, ADeviceWhoseAccountIsTakenIsLoggedOutBeforeItsNextUpload) {
    StartWith(device, {1, "", ""});
    server.SignIn(device, "Ada");
    server.accounts.Settle();
    constexpr float kPause = 20;
    const double wakes = Elapsed() + kPause;
    Pause(device, kPause);
    // The paused phone sends nothing during this time, so its hold on the account lapses and the
    // other phone can log in.
    Run(PlayfabManager::kLoginGuardSeconds + 1);

    Device& other = AddDevice();
    server.Launch(other);
    const Hands otherHands(*this, other);
    otherHands.Type("LoginForm/Email", Accounts::EmailOf("Ada"));
    otherHands.Type("LoginForm/Password", Accounts::kPassword);
    otherHands.Tap("LogIn");
    server.AwaitHome(other);
    other.With([] { BuyAvatar("avatar_elgem"); });
    Run(1);

    int uploads = 0;
    // Counts the uploads of the save and hands every request on. The former handler is captured as
    // serve before the new one replaces it, so the wrapper calls the account service and not
    // itself.
    device.http->server = [&, serve = device.http->server](const HttpRequest& request) {
        uploads += Contains(request.body, R"({"Data":{"save")");
        return serve(request);
    };
    // Makes sure that the first phone still sleeps for more than a second, or the purchase below
    // would not fall within the pause.
    ASSERT_LT(Elapsed() + 1, wakes);
    BuyAvatar("avatar_khaured");  // a tap that waited while the game stood still
    // Runs until one second after the phone wakes, when it has to notice the other login before it
    // uploads.
    Run(static_cast<float>(wakes - Elapsed()) + 1);
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(hands.Read("LoginForm/MessageRoom"), "This account was logged in on another device");
    EXPECT_TRUE(device.Logged("This account was logged in on another device"));
    EXPECT_TRUE(LiveProfile().IsItemUnlocked("avatar_khaured"));

    // Two more heartbeats: the other phone must stay logged in, and the first must not send its
    // save late.
    Run(2 * PlayfabManager::kHeartbeatSeconds);
    EXPECT_TRUE(otherHands.Sees("Home"));
    EXPECT_EQ(uploads, 0);
    other.With([] {
        // Empties the list on the phone, so that what it holds after the download can only have
        // come from the account.
        LiveProfile().unlockedItemIDs.clear();
        PlayfabManager::Instance()->DownloadJsonFileFromPlayfab();
    });
    server.accounts.Settle();
    // Compares the full list: the elgem avatar reached the account, and the khaured one bought on
    // the first phone did not.
    EXPECT_TRUE(other.With([] { return LiveProfile().unlockedItemIDs == std::vector<std::string>{"avatar_elgem"}; }));
}

}  // namespace
}  // namespace Quorvane::Vantrel
