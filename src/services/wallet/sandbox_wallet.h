#pragma once

#include <nlohmann/json_fwd.hpp>

#include "services/service_context.h"
#include "services/wallet/chain_views.h"

namespace Quorvane::Vantrel {

// A wallet with play tokens, behind the page in content/TallowgrinWeb. "POST /wallet/<operation>" takes the page's
// JSON and answers with the envelope that the page hands on to the app. It keeps no sessions: each transfer is signed
// with the passphrase.
class SandboxWallet {
public:
    static constexpr int kClaimSeconds = 60;

    explicit SandboxWallet(ServiceContext& context);
    SandboxWallet(const SandboxWallet&) = delete;

    // Whether the caller may use `name` as their own with the account service. A wallet's name is public, so it takes
    // a fresh login to that wallet from the same address.
    bool MayClaim(const std::string& name, const std::string& address);

private:
    struct Call;
    using Operation = nlohmann::json (SandboxWallet::*)(const Call&);

    WebResponse Serve(Operation operation, const WebRequest& request);
    nlohmann::json Authenticate(const Call& call);
    nlohmann::json RefreshBalance(const Call& call);
    nlohmann::json TransferToken(const Call& call);
    nlohmann::json TransferNft(const Call& call);

    bool OpenIfNew(const std::string& account, const std::string& passphrase);
    void CheckPassphrase(const std::string& account, const std::string& passphrase);
    void NoteLogin(const std::string& account, const std::string& address);
    Transfer SignedTransfer(const Call& call);
    nlohmann::json BalanceOf(const std::string& account, const std::string& contract);

    ServiceContext& context;
    Ledger ledger;
    ChainViews views;
};

}  // namespace Quorvane::Vantrel
