#pragma once

#include "game/game.h"
#include "support/accounts.h"
#include "support/hands.h"
#include "support/memory_relay.h"

namespace Quorvane::Testing {

// The server in memory, and the ways through the menu that tests keep taking.
class MenuServer {
public:
    explicit MenuServer(Harness& harness) : harness(harness) {}

    // Starts the real game on the device, and waits for its first screen.
    void Launch(Device& device, const Vantrel::GameOptions& options = {});
    // Makes the account, types its login, and waits until the home screen takes touches.
    void SignIn(Device& device, const std::string& name);
    // Waits for the profile to load after a login.
    void AwaitHome(Device& device);

private:
    Harness& harness;

public:
    Accounts accounts{harness};
    MemoryRelay relay{harness};
};

// From the home screen and back to it.
void PickRace(const Hands& hands, int slot, const std::string& race);
void PickMode(const Hands& hands, const std::string& mode);

}  // namespace Quorvane::Testing
