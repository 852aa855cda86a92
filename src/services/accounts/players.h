#pragma once

#include "services/accounts/api_call.h"

namespace Quorvane::Vantrel {

// The accounts themselves: who they are, how they log in, and their session tickets.
class Players {
public:
    static constexpr double kTicketSeconds = 24 * 3600;

    Players(ServiceContext& context, const WalletGuard& walletGuard);

    Json Register(const ApiCall& call);
    Json LoginWithEmailAddress(const ApiCall& call);
    Json LoginWithCustomId(const ApiCall& call);
    Json UpdateDisplayName(const ApiCall& call);
    Json GetAccountInfo(const ApiCall& call);

    // These two throw `ApiError`.
    std::string OwnerOfTicket(std::string_view ticket, DateTime now);
    void RequireExisting(const std::string& player);

    // Also ends the player's sessions. `hash` comes from the context's hasher.
    void ReplacePassword(const std::string& player, const std::string& hash);

private:
    std::string Create(DateTime now);
    void ClaimDisplayName(const std::string& player, const std::string& name);
    Json OpenSession(const std::string& player, DateTime now, bool newlyCreated);

    ServiceContext& context;
    Database& database;
    const WalletGuard& walletGuard;
};

}  // namespace Quorvane::Vantrel
