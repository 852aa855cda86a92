#pragma once

#include <string>
#include <vector>

#include "wallet/wallet_options.h"

namespace Quorvane::Vantrel {

// What the command line can say about the game itself.
struct GameOptions {
    std::string scene = "Menu";
    bool dev = false;
    WalletOptions wallet;
};

}  // namespace Quorvane::Vantrel
