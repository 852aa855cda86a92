/*
 * Takes devices through the real menu by touch, against accounts and a relay in memory. Launch
 * must come before SignIn, which makes the account first and ends by waiting in AwaitHome; only
 * then can PickRace and PickMode find their buttons.
 */
#include "support/menu_server.h"

namespace Quorvane::Testing {

void MenuServer::Launch(Device& device, const Vantrel::GameOptions& options) {
    accounts.Serve(device);
    relay.Serve(device);
    device.With([&] { Vantrel::InstallGame(options); });
    harness.Step(2);
}

void MenuServer::SignIn(Device& device, const std::string& name) {
    accounts.Create(name);
    const Hands hands(harness, device);
    hands.Type("LoginForm/Email", Accounts::EmailOf(name));
    hands.Type("LoginForm/Password", Accounts::kPassword);
    hands.Tap("LogIn");
    AwaitHome(device);
}

void MenuServer::AwaitHome(Device& device) {
    const Hands hands(harness, device);
    // Home can be in sight while the profile is still loading, so seeing it is not enough.
    const auto isReady = [&] { return hands.Sees("Home") && !hands.Sees("ProfileLoading"); };
    if (!harness.RunUntil(isReady)) throw std::runtime_error("The home screen did not come:\n" + hands.Read());
}

void PickRace(const Hands& hands, int slot, const std::string& race) {
    hands.Tap(fmt::format("Slot{}", slot));
    hands.Tap("Races/" + race);
    hands.Tap("Races/Confirm");
}

void PickMode(const Hands& hands, const std::string& mode) {
    hands.Tap("PlayPanel/Mode");
    hands.Tap("ModeList/" + mode);
}

}  // namespace Quorvane::Testing
