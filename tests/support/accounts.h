#pragma once

#include "support/memory_services.h"

namespace Quorvane::Testing {

// The account service in memory, and the short way to a player who is logged in to it.
class Accounts : public MemoryServices {
public:
    static constexpr const char* kPassword = "Secret123!";

    explicit Accounts(Harness& harness, bool verifiesAddresses = false)
        : MemoryServices(harness, verifiesAddresses), harness(harness) {}

    static std::string EmailOf(const std::string& name) { return name + "@example.com"; }

    // Makes an account whose display name is `name` (3 to 25 characters), as another client would.
    void Create(const std::string& name) const;
    // Serves the device and, unless a scene has brought them already, starts the profile's services on it.
    void Launch(Device& device);
    // Steps the harness until the login has ended and its save has arrived. False when it was refused.
    bool LogIn(Device& device, const std::string& name);
    // The same, trying again while the service is down. Throws when it is refused otherwise.
    void LogInPatiently(Device& device, const std::string& name);
    // All three, logging in patiently.
    void SignUp(Device& device, const std::string& name);

    // Steps the harness until no device waits for an answer.
    void Settle();

private:
    static constexpr float kSecondsBeforeTryingAgain = 5;

    Harness& harness;
};

}  // namespace Quorvane::Testing
