#pragma once

#include <functional>
#include <future>

#include "engine/platform/credential_store.h"

namespace Quorvane {

// The real credential store: the desktop's keyring.
class Keyring final : public CredentialStore {
public:
    // Each profile has entries of its own.
    explicit Keyring(std::string profile) : profile(std::move(profile)) {}
    // Gives the last change a moment to arrive.
    ~Keyring() override;

    Task<std::string> Read(std::string name) override;
    void Write(std::string name, std::string secret) override;
    void Erase(std::string name) override;

private:
    void Enqueue(std::function<void()> call);

    std::string profile;
    std::shared_future<void> lastCall;
};

}  // namespace Quorvane
