/*
 * Keeps secrets in the desktop's keyring through libsecret's blocking calls. Each call runs on a
 * detached thread that first waits for the call before it, so a Read queued after a Write finds
 * the new secret. The calls hold copies of the profile and name, since they may outlast the
 * Keyring.
 */
#include "engine/platform/keyring.h"

#include <libsecret/secret.h>

#include <utility>

#include "base/thread.h"

namespace Quorvane {
namespace {

constexpr SecretSchema kSchema{"quorvane.Credential",
                               SECRET_SCHEMA_NONE,
                               {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

std::string Lookup(const std::string& profile, const std::string& name) {
    char* found = secret_password_lookup_sync(&kSchema, nullptr, nullptr, "profile", profile.c_str(), "name",
                                              name.c_str(), nullptr);
    // A missing entry and a failed lookup both come out as an empty string.
    std::string secret = found ? found : "";
    secret_password_free(found);
    return secret;
}

}  // namespace

Keyring::~Keyring() {
    // Waiting for the last call covers the earlier ones too, as each waits for its predecessor.
    // The limit keeps a locked keyring from holding up the exit.
    if (lastCall.valid()) lastCall.wait_for(std::chrono::milliseconds(500));
}

Task<std::string> Keyring::Read(std::string name) {
    const TaskSource<std::string> source;
    Enqueue([source, profile = profile, name] { source.SetResult(Lookup(profile, name)); });
    return source.GetTask();
}

void Keyring::Write(std::string name, std::string secret) {
    Enqueue([profile = profile, name, secret] {
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, name.c_str(), secret.c_str(), nullptr, nullptr,
                                   "profile", profile.c_str(), "name", name.c_str(), nullptr);
    });
}

void Keyring::Erase(std::string name) {
    Enqueue([profile = profile, name] {
        secret_password_clear_sync(&kSchema, nullptr, nullptr, "profile", profile.c_str(), "name", name.c_str(),
                                   nullptr);
    });
}

// A locked keyring blocks on a dialog and cannot be cancelled, so each call has a thread that is never joined.
void Keyring::Enqueue(std::function<void()> call) {
    std::promise<void> done;
    // The new future is in place before the thread starts, so the next call queues behind this
    // one.
    const std::shared_future<void> previous = std::exchange(lastCall, done.get_future());
    StartThread([previous, call = std::move(call), done = std::move(done)]() mutable {
        if (previous.valid()) previous.wait();
        call();
        done.set_value();
    }).detach();
}

}  // namespace Quorvane
