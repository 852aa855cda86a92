#pragma once

#include "services/accounts/mailers.h"
#include "services/accounts/user_data.h"

namespace Quorvane::Vantrel {

struct MailSettings {
    Mailer send = [](const Mail&) { return false; };
    // Where no mail can reach a player, an address counts as verified at once.
    bool verifiesAddresses = false;
    std::string publicUrl;  // where players' browsers find this server, without a closing slash
};

// Verification and recovery: the mails, their links, which work once and expire, and the pages behind them.
class MailLinks {
public:
    MailLinks(ServiceContext& context, Players& players, UserData& userData, MailSettings settings);

    Json AddOrUpdateContactEmail(const ApiCall& call);
    Json SendAccountRecoveryEmail(const ApiCall& call);

private:
    struct Purpose;
    static const Purpose kVerification;
    static const Purpose kRecovery;

    void SendLink(const Purpose& purpose, const std::string& player, const std::string& address, DateTime now);
    // Whose link the request follows. Nothing when it is unknown, used or expired.
    std::optional<std::string> OwnerOfLink(const Purpose& purpose, const WebRequest& request);
    // Uses the link up and runs `grant` with its owner, both or neither.
    bool Redeem(const Purpose& purpose, const WebRequest& request,
                const std::function<void(const std::string&)>& grant);

    WebResponse Verify(const WebRequest& request);
    WebResponse AskForPassword(const WebRequest& request);
    WebResponse ChangePassword(const WebRequest& request);

    ServiceContext& context;
    Players& players;
    UserData& userData;
    const MailSettings settings;
};

}  // namespace Quorvane::Vantrel
