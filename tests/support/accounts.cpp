/*
 * Registers players with the in-memory account service and takes a device through the game's own
 * login to it. Create posts straight to the service, whereas LogIn goes through the device's
 * PlayfabManager and steps the shared harness until the answers are in. Launch has to come before
 * a login, because LogIn needs the manager instance to exist.
 */
#include "support/accounts.h"

#include "profile/account/playfab_manager.h"
#include "profile/profile_services.h"

namespace Quorvane::Testing {

using namespace Vantrel;

void Accounts::Create(const std::string& name) const {
    const std::string form = fmt::format(
        R"({{"TitleId":"LOCAL","RequireBothUsernameAndEmail":false,"Email":"{}","Password":"{}","DisplayName":"{}"}})",
        EmailOf(name), kPassword, name);
    const HttpResponse response =
        Answer({"POST", "/Client/RegisterPlayFabUser", {{"Content-Type", "application/json"}}, form});
    if (response.result != HttpResult::Success) throw std::runtime_error(response.body);
}

void Accounts::Launch(Device& device) {
    Serve(device);
    device.With([] {
        if (!PlayfabManager::Instance()) Instantiate({"Profile", BuildProfileServices});
    });
    harness.Step();
}

bool Accounts::LogIn(Device& device, const std::string& name) {
    device.With([&] { PlayfabManager::Instance()->Login(EmailOf(name), kPassword); });
    Settle();
    return device.With([] { return PlayfabManager::Instance()->loggedIn; });
}

void Accounts::SignUp(Device& device, const std::string& name) {
    Create(name);
    Launch(device);
    LogInPatiently(device, name);
}

// As a person would, who taps again a little later while the service cannot be reached.
void Accounts::LogInPatiently(Device& device, const std::string& name) {
    // `tried` is the time just before each attempt. If the service is up again at 12 s, a failed
    // attempt begun at 10 s is excused and repeated, but one begun at 13 s was refused for another
    // reason and throws.
    for (double tried = harness.Elapsed(); !LogIn(device, name); tried = harness.Elapsed()) {
        if (UpAgainAt() < tried) throw std::runtime_error(name + " could not log in");
        harness.Run(kSecondsBeforeTryingAgain);
    }
}

void Accounts::Settle() {
    const auto isIdle = [](const Device& device) { return !device.http->IsBusy(); };
    harness.RunUntil([&] { return std::ranges::all_of(harness.devices, isIdle); });
}

}  // namespace Quorvane::Testing
