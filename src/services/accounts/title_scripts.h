#pragma once

#include "services/accounts/api_call.h"

namespace Quorvane::Vantrel {

// The title's data, which every player may read, and the cloud scripts, which alone may write it.
class TitleScripts {
public:
    TitleScripts(Database& database, const WalletGuard& walletGuard);

    Json GetTitleData(const ApiCall& call);
    // A script that fails still answers with success, and holds its error.
    Json Execute(const ApiCall& call);

private:
    Json RunScript(const std::string& name, const ApiCall& call);
    Json SaveCloudWalletMapping(const ApiCall& call);

    Database& database;
    const WalletGuard& walletGuard;
};

}  // namespace Quorvane::Vantrel
