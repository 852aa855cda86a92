#pragma once

#include "services/accounts/mail_links.h"
#include "services/accounts/statistics.h"
#include "services/accounts/title_scripts.h"

namespace Quorvane::Vantrel {

struct AccountSettings {
    std::string titleId = "LOCAL";
    MailSettings mail;
};

// Answers the PlayFab client API under "/Client/", as far as the game speaks it.
class AccountService {
public:
    AccountService(ServiceContext& context, const AccountSettings& settings);
    AccountService(const AccountService&) = delete;

    // Asked before every custom-ID login and wallet mapping, outside any transaction. Set it before serving.
    WalletGuard walletGuard = [](const std::string&, const std::string&) { return true; };

private:
    enum class Needs { TitleId, Ticket };
    using Answerer = std::function<Json(const ApiCall&)>;

    template <class Owner>
    void Offer(std::string_view name, Needs needs, Owner& owner, Json (Owner::*answer)(const ApiCall&));
    WebResponse Serve(Needs needs, const Answerer& answer, const WebRequest& request);
    ApiCall Admit(Needs needs, const Json& body, const WebRequest& request);
    void RequireTitle(const ApiCall& call) const;

    ServiceContext& context;
    const std::string titleId;
    Players players;
    UserData userData;
    Statistics statistics;
    TitleScripts scripts;
    MailLinks links;
};

}  // namespace Quorvane::Vantrel
