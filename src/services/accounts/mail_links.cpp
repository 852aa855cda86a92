#include "services/accounts/mail_links.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "services/web_page.h"

namespace Quorvane::Vantrel {
namespace {

// A player has at most one link for each path: the newest.
constexpr Sql kTables = R"(
    CREATE TABLE mail_links (
        player TEXT NOT NULL REFERENCES players, path TEXT NOT NULL, digest TEXT NOT NULL UNIQUE,
        expires INTEGER NOT NULL, PRIMARY KEY (player, path));
    CREATE TABLE contact_emails (player TEXT PRIMARY KEY REFERENCES players, address TEXT NOT NULL))";

WebResponse DeadLinkPage() {
    return WebPage(410, "This link no longer works", "<p>It has expired, or has been used already.</p>");
}

// The form posts to its own address, which holds the token.
WebResponse PasswordPage(int status) {
    return WebPage(status, "Choose a new password",
                   fmt::format(R"(<p>It must be {0} to {1} characters long.</p>
<form method="post"><input type="password" name="password" placeholder="New password" aria-label="New password"
autocomplete="new-password" minlength="{0}" maxlength="{1}" required><button>Change password</button></form>)",
                               kShortestPassword, kLongestPassword));
}

}  // namespace

struct MailLinks::Purpose {
    const char* path;
    double seconds;
    const char* subject;
    const char* invitation;
};

const MailLinks::Purpose MailLinks::kVerification{
    "/account/verify", 24 * 3600, "Verify your Vantrel account",
    "Welcome to Vantrel! Open this link within a day to verify your email address:"};
const MailLinks::Purpose MailLinks::kRecovery{"/account/recover", 3600, "Reset your Vantrel password",
                                              "Open this link within an hour to choose a new password:"};

MailLinks::MailLinks(ServiceContext& context, Players& players, UserData& userData, MailSettings settings)
    : context(context), players(players), userData(userData), settings(std::move(settings)) {
    context.database.Migrate("mail links", {kTables});
    context.router.Add("GET", kVerification.path, std::bind_front(&MailLinks::Verify, this));
    context.router.Add("GET", kRecovery.path, std::bind_front(&MailLinks::AskForPassword, this));
    context.router.Add("POST", kRecovery.path, std::bind_front(&MailLinks::ChangePassword, this));
}

Json MailLinks::AddOrUpdateContactEmail(const ApiCall& call) {
    const std::string address = call.params.Email("EmailAddress");
    if (settings.verifiesAddresses) {
        SendLink(kVerification, call.player, address, call.now);
    } else {
        userData.MarkVerified(call.player, call.now);
    }
    context.database.Run("REPLACE INTO contact_emails VALUES (?, ?)", call.player, address);
    return Json::object();
}

Json MailLinks::SendAccountRecoveryEmail(const ApiCall& call) {
    const std::string address = call.invalid.Take([&] { return call.params.Text("Email"); });
    call.invalid.ThrowIfAny();
    if (!IsEmailAddress(address)) throw ApiError{Faults::kInvalidEmailAddress};
    const auto account = context.database.First("SELECT id, email FROM players WHERE email = ?", address);
    if (!account) throw ApiError{Faults::kAccountNotFound};
    SendLink(kRecovery, account->Text(0), account->Text(1), call.now);
    return Json::object();
}

void MailLinks::SendLink(const Purpose& purpose, const std::string& player, const std::string& address, DateTime now) {
    RequirePatience(context.throttle, "mail " + player, now);
    const std::string token = RandomToken();
    context.database.Run("REPLACE INTO mail_links VALUES (?, ?, ?, ?)", player, purpose.path, Digest(token),
                         now.PlusSeconds(purpose.seconds).ticks);
    const std::string text = fmt::format("{}\n\n{}{}?token={}\n\nIf you did not ask for this, ignore this mail.",
                                         purpose.invitation, settings.publicUrl, purpose.path, token);
    if (!settings.send({address, purpose.subject, text, now})) throw ApiError{Faults::kMailNotSent};
}

std::optional<std::string> MailLinks::OwnerOfLink(const Purpose& purpose, const WebRequest& request) {
    const auto link =
        context.database.First("SELECT player FROM mail_links WHERE digest = ? AND path = ? AND expires > ?",
                               Digest(request.query.Get("token")), purpose.path, context.now().ticks);
    return link ? std::optional(link->Text(0)) : std::nullopt;
}

bool MailLinks::Redeem(const Purpose& purpose, const WebRequest& request,
                       const std::function<void(const std::string&)>& grant) {
    std::optional<std::string> player;
    context.database.Transact([&] {
        player = OwnerOfLink(purpose, request);
        if (!player) return;
        context.database.Run("DELETE FROM mail_links WHERE player = ? AND path = ?", *player, purpose.path);
        grant(*player);
    });
    return player.has_value();
}

WebResponse MailLinks::Verify(const WebRequest& request) {
    const auto verify = [&](const std::string& player) { userData.MarkVerified(player, context.now()); };
    if (!Redeem(kVerification, request, verify)) return DeadLinkPage();
    return WebPage(200, "Your email is verified", "<p>Go back to the game and log in.</p>");
}

WebResponse MailLinks::AskForPassword(const WebRequest& request) {
    return OwnerOfLink(kRecovery, request) ? PasswordPage(200) : DeadLinkPage();
}

WebResponse MailLinks::ChangePassword(const WebRequest& request) {
    if (!OwnerOfLink(kRecovery, request)) return DeadLinkPage();
    const std::string password = WebFields::Parse(request.body).Get("password");
    if (!IsUsablePassword(password)) return PasswordPage(400);

    const std::string hash = context.hasher.Hash(password);
    // This mail proves the address as well as the first would have, so it also rescues whoever lost that one.
    const auto recover = [&](const std::string& player) {
        players.ReplacePassword(player, hash);
        userData.MarkVerified(player, context.now());
    };
    if (!Redeem(kRecovery, request, recover)) return DeadLinkPage();
    return WebPage(200, "Your password is changed", "<p>Go back to the game and log in with it.</p>");
}

}  // namespace Quorvane::Vantrel
