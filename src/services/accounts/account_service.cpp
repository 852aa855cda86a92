#include "services/accounts/account_service.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace Quorvane::Vantrel {
namespace {

// Nothing may copy or print the result: both recurse, and it can be nested to any depth.
Json ParseBody(const WebRequest& request) {
    if (!ToLower(request.headers.Get("content-type")).starts_with("application/json")) throw ApiError{Faults::kNotJson};
    Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object()) throw ApiError{Faults::kNotJson};
    return body;
}

}  // namespace

AccountService::AccountService(ServiceContext& context, const AccountSettings& settings)
    : context(context),
      titleId(settings.titleId),
      players(context, walletGuard),
      userData(context.database, players),
      statistics(context.database, players),
      scripts(context.database, walletGuard),
      links(context, players, userData, settings.mail) {
    using enum Needs;
    Offer("RegisterPlayFabUser", TitleId, players, &Players::Register);
    Offer("LoginWithEmailAddress", TitleId, players, &Players::LoginWithEmailAddress);
    Offer("LoginWithCustomID", TitleId, players, &Players::LoginWithCustomId);
    Offer("SendAccountRecoveryEmail", TitleId, links, &MailLinks::SendAccountRecoveryEmail);
    Offer("AddOrUpdateContactEmail", Ticket, links, &MailLinks::AddOrUpdateContactEmail);
    Offer("UpdateUserTitleDisplayName", Ticket, players, &Players::UpdateDisplayName);
    Offer("GetAccountInfo", Ticket, players, &Players::GetAccountInfo);
    Offer("GetUserData", Ticket, userData, &UserData::Get);
    Offer("UpdateUserData", Ticket, userData, &UserData::Update);
    Offer("GetTitleData", Ticket, scripts, &TitleScripts::GetTitleData);
    Offer("GetPlayerStatistics", Ticket, statistics, &Statistics::Get);
    Offer("UpdatePlayerStatistics", Ticket, statistics, &Statistics::Update);
    Offer("GetLeaderboard", Ticket, statistics, &Statistics::GetLeaderboard);
    Offer("GetLeaderboardAroundPlayer", Ticket, statistics, &Statistics::GetLeaderboardAroundPlayer);
    Offer("ExecuteCloudScript", Ticket, scripts, &TitleScripts::Execute);
}

template <class Owner>
void AccountService::Offer(std::string_view name, Needs needs, Owner& owner, Json (Owner::*answer)(const ApiCall&)) {
    const Answerer answerer = std::bind_front(answer, &owner);
    context.router.Add("POST", "/Client/" + std::string(name),
                       std::bind_front(&AccountService::Serve, this, needs, answerer));
}

WebResponse AccountService::Serve(Needs needs, const Answerer& answer, const WebRequest& request) {
    try {
        const Json body = ParseBody(request);
        const Json envelope{{"code", 200}, {"status", "OK"}, {"data", answer(Admit(needs, body, request))}};
        return {.body = envelope.dump()};
    } catch (const ApiError& refusal) {
        return refusal.ToResponse();
    }
}

ApiCall AccountService::Admit(Needs needs, const Json& body, const WebRequest& request) {
    ApiCall call{.params = ApiParams(body), .address = request.address, .now = context.now()};
    if (needs == Needs::Ticket) {
        call.player = players.OwnerOfTicket(request.headers.Get("x-authorization"), call.now);
    } else {
        RequireTitle(call);
    }
    return call;
}

// A missing title is named together with the call's own bad members.
void AccountService::RequireTitle(const ApiCall& call) const {
    const auto title = call.invalid.Take([&] { return std::optional(call.params.Text("TitleId")); });
    if (title && !EqualsIgnoringCase(*title, titleId)) throw ApiError{Faults::kInvalidTitleId};
}

}  // namespace Quorvane::Vantrel
