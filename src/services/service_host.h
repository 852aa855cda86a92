#pragma once

#include "services/accounts/account_service.h"
#include "services/wallet/sandbox_wallet.h"

namespace Quorvane::Vantrel {

struct ServiceSettings {
    std::filesystem::path dataFolder;  // empty keeps everything in memory
    HashCost hashCost = HashCost::Full;
    std::function<DateTime()> clock = DateTime::SystemNow;
    AccountSettings accounts;
};

// Every service of the server, behind `context.router`. It knows no sockets: a `WebServer` or a test brings requests.
struct ServiceHost {
    explicit ServiceHost(const ServiceSettings& settings);

    ServiceContext context;
    AccountService accounts;
    SandboxWallet wallet{context};
};

}  // namespace Quorvane::Vantrel
