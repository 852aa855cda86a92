#pragma once

#include "net/runner_signals.h"
#include "relay/messages.h"

namespace Quorvane {

// Traffic from one player to another that belongs to no object.
class DirectMessages {
public:
    static constexpr std::size_t kMaxDataBytes = 64 * 1024;

    // Each gives false, and sends nothing, when it is too large. Data goes in pieces.
    static bool SendData(PlayerRef receiver, int key, std::string_view data);
    static bool SendMessage(PlayerRef receiver, std::string_view message);

    void Receive(NetworkRunner& runner, const Relay::Direct& direct);
    void Forget(PlayerRef sender) { gathered.erase(sender); }

private:
    std::map<PlayerRef, std::string> gathered;
};

}  // namespace Quorvane
