/*
 * Sends handwritten JSON requests to the account service, held in memory, and checks its answers.
 * Every request goes through one helper, which also checks that the envelope's code agrees with
 * the HTTP status. Each test starts with one registered player, ada, and registers others as it
 * needs them. Time moves by adding to skippedSeconds, which is how tickets, links and waits are
 * made to run out. A second fixture turns on the checking of addresses by mail.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/memory_services.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;
using testing::HasSubstr;

// Speaks the wire format by hand, so that the game's own client cannot hide a mistake that both share.
class AccountServiceTest : public testing::Test {
protected:
    // What a caller needs to act as a player. A default one has an empty ticket and stands for
    // someone who is not logged in.
    struct Session {
        std::string id;
        std::string ticket;
    };

    explicit AccountServiceTest(bool verifiesAddresses = false) : services(harness, verifiesAddresses) {}

    // Takes the body as text, so that tests can also send what is not valid JSON. Returns the
    // "data" member, or the whole envelope if there is none, as in a refusal.
    Json Post(const std::string& call, const std::string& body, const std::string& ticket) {
        const HttpResponse response =
            services.Answer({"POST",
                             "/Client/" + call + "?sdk=other",
                             {{"Content-Type", "application/json"}, {"X-Authorization", ticket}},
                             body});
        const Json envelope = Json::parse(response.body);
        EXPECT_EQ(envelope["code"], response.status);
        return envelope.value("data", envelope);
    }

    // The answer's data, or else its error envelope.
    Json Call(const std::string& call, Json body, const Session& session = {}) {
        // emplace leaves a member alone that is already there, so a test can pass a TitleId of its
        // own, even null.
        body.emplace("TitleId", "LOCAL");
        return Post(call, body.dump(), session.ticket);
    }

    // at() throws if the registration was refused, so a test cannot go on with an empty session.
    Session Register(const std::string& name) {
        const Json data = Call(
            "RegisterPlayFabUser",
            {{"Email", name + "@example.com"}, {"Username", name}, {"DisplayName", name}, {"Password", "secret1"}});
        return {data.at("PlayFabId"), data.at("SessionTicket")};
    }

    // The address is in capitals although ada registered in small letters, so each login also
    // checks that case does not matter.
    Json Login(const std::string& password) {
        return Call("LoginWithEmailAddress", {{"Email", "ADA@example.com"}, {"Password", password}});
    }

    // Writes as ada. A null value removes the key.
    Json Write(const std::string& key, const Json& value) {
        return Call("UpdateUserData", {{"Data", {{key, value}}}}, ada);
    }
    // A key that is not there reads as null and raises no error.
    Json Read(const std::string& key) { return Call("GetUserData", {}, ada)["Data"][key]["Value"]; }
    void AddContact() { Call("AddOrUpdateContactEmail", {{"EmailAddress", "ada@example.com"}}, ada); }
    int Open(const std::string& link) { return services.Answer({.url = link}).status; }

    // The order matters: the services are built on the harness, and registering ada already calls
    // the services.
    Harness harness;
    MemoryServices services;
    Session ada = Register("ada");
};

TEST_F(AccountServiceTest, LogsInAndShowsPersonalDetailsOnlyToTheirOwner) {
    Json login = Login("secret1");
    EXPECT_EQ(login["PlayFabId"], ada.id);
    // A second login gets a ticket of its own instead of the one from the registration.
    EXPECT_NE(login["SessionTicket"], ada.ticket);
    EXPECT_EQ(Call("GetAccountInfo", {}, ada)["AccountInfo"]["PrivateInfo"]["Email"], "ada@example.com");

    Json seen = Call("GetAccountInfo", {{"PlayFabId", ada.id}}, Register("bob"))["AccountInfo"];
    EXPECT_EQ(seen["TitleInfo"]["DisplayName"], "ada");
    EXPECT_FALSE(seen.contains("PrivateInfo"));

    // A quote and SQL in the ID must be treated as plain text: the same ID has to lead back to the
    // same account the second time.
    const Json wallet{{"CustomId", "a'; DROP TABLE players;--"}, {"CreateAccount", true}};
    Json first = Call("LoginWithCustomID", wallet);
    Json second = Call("LoginWithCustomID", wallet);
    EXPECT_EQ(first["NewlyCreated"], true);
    EXPECT_EQ(second["NewlyCreated"], false);
    EXPECT_EQ(first["PlayFabId"], second["PlayFabId"]);
}

TEST_F(AccountServiceTest, RefusesBadRequestsAndChangesNothing) {
    // Takes the name "bob", which the case with the display name "BOB" below needs in order to be
    // a duplicate.
    Register("bob");
    // The form is valid as it stands apart from what a case changes, so the error can be put down
    // to that change.
    const auto registration = [](const Json& changes) {
        Json form{{"Email", "new@example.com"}, {"Username", "new"}, {"Password", "secret1"}, {"TitleId", "LOCAL"}};
        form.update(changes);
        return form.dump();
    };
    // Puts a good key beside the bad one. If a refused request were stored in part, "fine" would
    // show up in the check at the end.
    const auto data = [](const std::string& key, const Json& value) {
        return Json{{"Data", {{"fine", "1"}, {key, value}}}}.dump();
    };
    // Pairs each bad request with its error code. Names count as taken whatever their case, as
    // "ADA" shows. The statistic 2147483648 is one more than a signed 32-bit integer holds. The
    // 400,000 nested brackets are valid JSON, but must be refused without using up the stack. "
    // Verified " with spaces around it still counts as the reserved key, so a player cannot set it
    // to true.
    const struct {
        std::string call, body;
        int errorCode;
    } cases[] = {
        {"RegisterPlayFabUser", registration({{"Email", "Ada@Example.com"}}), 1006},
        {"RegisterPlayFabUser", registration({{"Email", "a@b.c\r\nBcc: x"}}), 1000},
        {"RegisterPlayFabUser", registration({{"Username", "ADA"}}), 1009},
        {"RegisterPlayFabUser", registration({{"Username", nullptr}}), 1000},
        {"RegisterPlayFabUser", registration({{"DisplayName", "ada"}}), 1058},
        {"RegisterPlayFabUser", registration({{"Password", "short"}}), 1000},
        {"RegisterPlayFabUser", registration({{"TitleId", "OTHER"}}), 1004},
        {"LoginWithEmailAddress", registration(Json::object()), 1001},
        {"LoginWithCustomID", R"({"TitleId":"LOCAL","CustomId":"nobody"})", 1001},
        {"SendAccountRecoveryEmail", R"({"TitleId":"LOCAL","Email":"ada"})", 1005},
        {"UpdateUserTitleDisplayName", R"({"DisplayName":"BOB"})", 1058},
        {"UpdateUserTitleDisplayName", R"({"DisplayName":"ab"})", 1000},
        {"UpdateUserData", data("number", 7), 1000},
        {"UpdateUserData", data(" !reserved", "x"), 1000},
        {"UpdateUserData", data(" Verified ", "true"), 1000},
        {"UpdateUserData", data(std::string(101, 'k'), "x"), 1145},
        {"UpdateUserData", data("long", std::string(300'001, 'x')), 1146},
        {"UpdateUserData", R"({"KeysToRemove":["a","b","c","d","e","f","g","h","i","j","k"]})", 1147},
        {"UpdateUserData", data("huge", std::string(2'000'000, 'x')), 1000},
        {"UpdateUserData", R"({"Data":{"a":")", 1144},
        {"UpdateUserData", "{\"Data\":{\"a\":\"\xFF\"}}", 1144},
        {"UpdateUserData", R"({"Data":)" + std::string(400'000, '[') + std::string(400'000, ']') + "}", 1000},
        {"UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"A","Value":2147483648}]})", 1000},
        {"UpdatePlayerStatistics",
         R"({"Statistics":[{"StatisticName":"A","Value":1},{"StatisticName":"A","Value":2}]})", 1253},
        {"GetLeaderboard", R"({"StatisticName":"A","StartPosition":0,"MaxResultsCount":101})", 1000},
        {"GetUserData", R"({"PlayFabId":"0"})", 1001},
        {"NoSuchCall", "{}", 1000},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Post(each.call, each.body, ada.ticket)["errorCode"], each.errorCode) << each.body.substr(0, 100);
    }
    // Version 0 shows that not one of the refused updates was counted as a write.
    EXPECT_EQ(Call("GetUserData", {}, ada), Json::parse(R"({"Data":{},"DataVersion":0})"));
    EXPECT_TRUE(Call("GetPlayerStatistics", {}, ada).at("Statistics").empty());
}

TEST_F(AccountServiceTest, ARegistrationNamesEveryBadMember) {
    const Json refusal = Call("RegisterPlayFabUser", {{"Email", "nobody"}, {"Username", "a b"}, {"Password", "short"}});
    EXPECT_EQ(refusal["errorCode"], 1000);
    // The whole object is compared, so a further member or a second message for one of these would
    // fail too.
    EXPECT_EQ(refusal["errorDetails"], Json::parse(R"({
        "Email": ["Email address is not valid."],
        "Username": ["Username contains invalid characters."],
        "Password": ["Password must be between 6 and 100 characters."]})"));
}

// Each bad member is named at once, the title's too, so that a player can mend them all in one go.
TEST_F(AccountServiceTest, EveryCallNamesEachBadMember) {
    // Lists for every call the members that must be named. The two entries under "Statistics" have
    // one fault each, in different members, so both entries have to be checked. Where just the
    // title is wrong, it must be named alone.
    const struct {
        std::string call;
        Json body;
        std::vector<std::string> members;
    } cases[] = {
        {"RegisterPlayFabUser",
         {{"TitleId", nullptr}, {"Email", "nobody"}, {"Username", "a b"}, {"Password", "short"}},
         {"TitleId", "Email", "Username", "Password"}},
        {"RegisterPlayFabUser",
         {{"TitleId", nullptr}, {"Email", "new@example.com"}, {"Username", "new"}, {"Password", "secret1"}},
         {"TitleId"}},
        {"LoginWithEmailAddress", {{"Email", "nobody"}, {"Password", "short"}}, {"Email", "Password"}},
        {"LoginWithEmailAddress",
         {{"TitleId", nullptr}, {"Email", "ada@example.com"}, {"Password", "secret1"}},
         {"TitleId"}},
        {"LoginWithCustomID",
         {{"TitleId", 7}, {"CustomId", ""}, {"CreateAccount", "yes"}},
         {"TitleId", "CustomId", "CreateAccount"}},
        {"SendAccountRecoveryEmail", {{"TitleId", nullptr}, {"Email", 7}}, {"TitleId", "Email"}},
        {"UpdateUserData",
         {{"Data", {{"a", 7}, {"!b", "1"}}}, {"KeysToRemove", "a"}, {"Permission", "All"}},
         {"Data", "KeysToRemove", "Permission"}},
        {"GetUserData", {{"PlayFabId", 7}, {"Keys", "save"}}, {"PlayFabId", "Keys"}},
        {"UpdatePlayerStatistics",
         {{"Statistics", {{{"StatisticName", ""}, {"Value", 1}}, {{"StatisticName", "A"}, {"Value", "x"}}}}},
         {"StatisticName", "Value"}},
        {"GetLeaderboard",
         {{"StatisticName", ""}, {"StartPosition", -1}, {"MaxResultsCount", 101}},
         {"StatisticName", "StartPosition", "MaxResultsCount"}},
        {"GetLeaderboardAroundPlayer",
         {{"StatisticName", 7}, {"MaxResultsCount", 0}, {"PlayFabId", false}},
         {"StatisticName", "MaxResultsCount", "PlayFabId"}},
    };
    for (const auto& each : cases) {
        const Json refusal = Call(each.call, each.body, ada);
        EXPECT_EQ(refusal["errorCode"], 1000) << each.body;
        std::vector<std::string> named;
        for (const auto& member : refusal["errorDetails"].items()) named.push_back(member.key());
        // The order is free, but no member may be missing and none added.
        EXPECT_THAT(named, testing::UnorderedElementsAreArray(each.members)) << each.body;
    }
    // The registration refused for its title alone was otherwise valid. Error 1001 shows that it
    // left no account behind.
    EXPECT_EQ(Call("LoginWithEmailAddress", {{"Email", "new@example.com"}, {"Password", "secret1"}})["errorCode"],
              1001);
}

TEST_F(AccountServiceTest, TicketsAreNeededAndExpire) {
    // A missing ticket and an unknown one get different errors.
    EXPECT_EQ(Call("GetUserData", {})["error"], "NotAuthenticated");
    EXPECT_EQ(Call("GetUserData", {}, {.ticket = "guess"})["error"], "InvalidSessionTicket");
    // The ticket still works one second before its time is up and fails when it is reached. The
    // call in between does not prolong it.
    services.skippedSeconds = Players::kTicketSeconds - 1;
    EXPECT_TRUE(Call("GetUserData", {}, ada).contains("Data"));
    services.skippedSeconds += 1;
    EXPECT_EQ(Call("GetUserData", {}, ada)["code"], 401);
}

TEST_F(AccountServiceTest, SlowsRepeatedWrongPasswords) {
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Login("wrong!!")["errorCode"], 1142);
    // After five wrong guesses even the right password has to wait, so the answer gives nothing
    // away about it.
    EXPECT_EQ(Login("secret1")["retryAfterSeconds"], 2);
    services.skippedSeconds += 2;
    // Once the wait is over, one guess is judged again. As it is wrong, the next wait doubles from
    // 2 to 4 seconds.
    EXPECT_EQ(Login("wrong!!")["errorCode"], 1142);
    EXPECT_EQ(Login("wrong!!")["retryAfterSeconds"], 4);
    services.skippedSeconds += 4;
    EXPECT_EQ(Login("secret1")["PlayFabId"], ada.id);
    // The successful login cleared the count, so this guess is judged at once and not put off.
    EXPECT_EQ(Login("wrong!!")["errorCode"], 1142);
}

TEST_F(AccountServiceTest, UserDataMergesAndKeepsPrivateKeysPrivate) {
    // The length is given because the text has a zero byte inside, at which a plain literal would
    // end.
    Write("secret", std::string("a\0b", 3));
    Write("gone", "1");
    // One request adds a key, whose name is trimmed to "motto", and removes another. The
    // permission covers just the keys written here, so "secret" stays private.
    Call("UpdateUserData", {{"Data", {{" motto ", "hi"}, {"gone", nullptr}}}, {"Permission", "Public"}}, ada);

    Json own = Call("GetUserData", {{"Keys", {"secret", "gone"}}}, ada);
    EXPECT_EQ(own["Data"].size(), 1u);
    EXPECT_EQ(own["Data"]["secret"]["Value"], std::string("a\0b", 3));
    // One for each of the three updates, whatever number of keys each changed.
    EXPECT_EQ(own["DataVersion"], 3);
    Json seen = Call("GetUserData", {{"PlayFabId", ada.id}}, Register("bob"))["Data"];
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen["motto"]["Value"], "hi");
}

TEST_F(AccountServiceTest, OwnsVerifiedWhicheverRequestLandsFirst) {
    Write("Verified", "false");
    // This fixture does not check addresses by mail, so adding one is enough to set the key to
    // true.
    AddContact();
    EXPECT_EQ(Read("Verified"), "true");
    // The write is answered as a success but changes nothing, and neither does the removal after
    // it. The outcome is thus the same whether the client's "false" lands before or after the
    // contact.
    EXPECT_TRUE(Write("Verified", "false").contains("DataVersion"));
    Write("Verified", nullptr);
    EXPECT_EQ(Read("Verified"), "true");
}

TEST_F(AccountServiceTest, RanksHighestFirstAndCentresOnThePlayer) {
    std::map<std::string, Session> players;
    for (const auto& [name, value] : {std::pair{"low", -1}, {"top", 90}, {"early", 40}, {"late", 40}, {"fourth", 5}}) {
        players[name] = Register(name);
        // A second between the players gives "early" and "late" different times for the same value
        // of 40. The earlier one ranks higher.
        services.skippedSeconds += 1;
        Call("UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", "Trophy"}, {"Value", value}}}}},
             players[name]);
    }
    // Turns a leaderboard into text, each entry as its position, counted from 0, and its name. It
    // sends StartPosition to both calls, though the one around a player goes by the caller's rank.
    const auto ranks = [&](const std::string& call, const Session& caller) {
        std::string text;
        const Json data =
            Call(call, {{"StatisticName", "Trophy"}, {"StartPosition", 1}, {"MaxResultsCount", 3}}, caller);
        for (const Json& entry : data.at("Leaderboard"))
            text += entry["Position"].dump() + entry.value("DisplayName", "") + " ";
        return text;
    };
    // The full order is top, early, late, fourth, low; three entries from position 1 leave out
    // both ends.
    EXPECT_EQ(ranks("GetLeaderboard", ada), "1early 2late 3fourth ");
    EXPECT_EQ(ranks("GetLeaderboardAroundPlayer", players["late"]), "1early 2late 3fourth ");
    // Nobody ranks above the first player, so the window moves down and still holds three entries.
    EXPECT_EQ(ranks("GetLeaderboardAroundPlayer", players["top"]), "0top 1early 2late ");
    // ada never sent this statistic, so she gets an entry of her own at position 0 and no
    // neighbours.
    EXPECT_EQ(ranks("GetLeaderboardAroundPlayer", ada), "0ada ");
}

TEST_F(AccountServiceTest, MapsAWalletOnlyToItsCallerAndOnlyOnce) {
    const Session bob = Register("bob");
    // Returns whether the script ran without an error. The caller and the player named in the
    // request are separate, so that a test can let them differ.
    const auto map = [&](const Session& caller, const std::string& player, const std::string& wallet) {
        const Json parameter{{"playerId", player}, {"cloudWalletId", wallet}};
        return !Call("ExecuteCloudScript",
                     {{"FunctionName", "saveCloudWalletMapping"}, {"FunctionParameter", parameter}}, caller)
                    .contains("Error");
    };
    // Stands in for the check on wallet names and turns down just "guarded", both for a mapping
    // and for a login.
    services.host.accounts.walletGuard = [](const std::string& name, const std::string&) { return name != "guarded"; };
    EXPECT_FALSE(map(bob, ada.id, "a.wam"));
    EXPECT_TRUE(map(ada, ada.id, "a.wam"));
    // The wallet already belongs to ada, so bob cannot have it even for himself.
    EXPECT_FALSE(map(bob, bob.id, "a.wam"));
    EXPECT_FALSE(map(bob, bob.id, "guarded"));
    EXPECT_EQ(Call("LoginWithCustomID", {{"CustomId", "guarded"}, {"CreateAccount", true}})["code"], 403);
    // Just the one mapping that succeeded is there, and another player can read it.
    EXPECT_EQ(Call("GetTitleData", {}, bob)["Data"], (Json{{"a.wam", ada.id}}));

    const Json hello{{"FunctionName", "hello"}, {"FunctionParameter", {{"name", "Test"}}}};
    EXPECT_THAT(Call("ExecuteCloudScript", hello, ada)["FunctionResult"].dump(), HasSubstr("Test"));
    // An unknown function is reported inside the script's result and not as a refusal of the call.
    EXPECT_EQ(Call("ExecuteCloudScript", {{"FunctionName", "other"}}, ada)["Error"]["Error"], "CloudScriptNotFound");
}

// The same services, but an added address now counts as verified only when the link mailed to it
// is opened.
struct AccountMailTest : AccountServiceTest {
    AccountMailTest() : AccountServiceTest(true) {}
};

TEST_F(AccountMailTest, AVerificationLinkWorksOnceAndExpires) {
    Write("Verified", "false");
    AddContact();
    // Exactly a day later the link no longer works and answers 410.
    services.skippedSeconds += 24 * 3600;
    EXPECT_EQ(Open(services.LinkInLastMail()), 410);
    // Tickets run out too, so ada logs in again before her data is read after the jump in time.
    ada.ticket = Login("secret1")["SessionTicket"];
    EXPECT_EQ(Read("Verified"), "false");

    // Adding the same address again sends a new mail with a link that works.
    AddContact();
    EXPECT_EQ(Open(services.LinkInLastMail()), 200);
    EXPECT_EQ(Read("Verified"), "true");
    // The same link again: its first use has spent it.
    EXPECT_EQ(Open(services.LinkInLastMail()), 410);
}

TEST_F(AccountMailTest, RecoveryChangesThePasswordOnceAndEndsOldSessions) {
    const auto submit = [&](const std::string& link, const std::string& form) {
        return services.Answer({"POST", link, {}, form}).status;
    };
    AddContact();
    const std::string verification = services.LinkInLastMail();
    // Puts the query of a verification link on the recovery path. A link is good for its own
    // purpose only, so the password stays as it was.
    EXPECT_EQ(submit("/account/recover" + verification.substr(verification.find('?')), "password=stolen1"), 410);

    // Sent without a ticket, since a player who has forgotten the password cannot log in to get
    // one.
    Call("SendAccountRecoveryEmail", {{"Email", "ada@example.com"}});
    const std::string link = services.LinkInLastMail();
    // Opening the page does not spend the link, and neither does a password that is refused as too
    // short. Only a successful change does.
    EXPECT_EQ(Open(link), 200);
    EXPECT_EQ(submit(link, "password=abc"), 400);
    // Form encoding writes a space as + and the ampersand as %26, so the new password is "new &
    // better".
    EXPECT_EQ(submit(link, "password=new+%26+better"), 200);
    EXPECT_EQ(submit(link, "password=another"), 410);
    // The ticket from before the change has ended with the old password.
    EXPECT_EQ(Call("GetUserData", {}, ada)["code"], 401);
    EXPECT_EQ(Login("secret1")["errorCode"], 1142);
    EXPECT_EQ(Login("new & better")["PlayFabId"], ada.id);
}

}  // namespace
}  // namespace Quorvane::Vantrel
