#pragma once

#include <string>
#include <vector>

#include "backend/backend_records.h"
#include "session/relay_options.h"
#include "wallet/wallet_options.h"

namespace Quorvane::Vantrel {

// What the command line can say about the game itself.
struct GameOptions {
    std::string scene = "Menu";
    bool dev = false;
    RelayOptions relay;
    WalletOptions wallet;
    BackendSettings backend;
};

}  // namespace Quorvane::Vantrel
