/*
 * Pins down how a result message becomes a payload record: its query is split and decoded, the
 * Base64 payload yields an envelope with `error` and `data`, and `data` is read into the requested
 * type. A failure is thrown by Result() with the text of the first step that went wrong. Further
 * tests cover balance updates and the mask that filters log lines.
 */
#include "wallet/tools/message_parser.h"

#include "base/base64.h"
#include "support/device_test.h"
#include "wallet/logger/tallowgrin_logger.h"
#include "wallet/wax/payload.h"
#include "wallet/wax/utils.h"

namespace Quorvane::Testing {
namespace {

using namespace Wax::Payload;
using Tools::MessageParser;

// The Base64 goes in without percent-encoding, so its '+' and '=' must survive the query parser.
std::string Message(std::string_view envelope) {
    return "x://result?action=a&payload=" + Base64Encode(envelope);
}

// Unknown members such as `extra` are skipped, null and absent ones keep their defaults, and the
// balance "1.5" is read from text.
TEST(MessageParser, ReadsARecordWhateverTheCaseOfItsMembers) {
    const auto login =
        MessageParser::ParseMessage<AuthenticationPayloadData>(
            Message(R"({"Error":"","DATA":{"UserAccount":"a.wam","extra":[1],"keys":["k"],"avatarUrl":null,
                                       "balance":[{"contract":"c","BALANCE":"1.5","symbol":"WAX"}]}})"))
            .Result();
    EXPECT_EQ(login.ToString(),
              "UserAccount: a.wam, AvatarUrl: , IsTemp: false, Keys: [k], TrustScore: 0, TrustScoreProvider: , "
              "Balance: [Contract: c, Balance: 1.5, Symbol: WAX]");

    // The byte FF never occurs in UTF-8 and is replaced by U+FFFD, while the valid pair C3 A9
    // after it is kept.
    const std::string malformed = Message("{\"data\":{\"transactionId\":\"t\xFF\xC3\xA9\"}}");
    EXPECT_EQ(MessageParser::ParseMessage<TransferNFTPayloadData>(malformed).Result().transactionId, "t\uFFFD\u00E9");
}

// Cases follow the order of the steps. "e30" lacks its padding and "e=0=" has some in the middle.
// The deep nesting must fail as an ordinary error and not exhaust the stack. An `error` wins even
// when `data` is present, and 1e60 is valid JSON but too large for a float.
TEST(MessageParser, TheFirstFailingStepNamesTheError) {
    const std::pair<std::string, std::string> cases[] = {
        {"x://RESULT?action=a", "Message does not contain result: x://RESULT?action=a"},
        {"x://result", "Missing action or payload"},
        {"x://result?payload=e30=", "Missing action or payload"},
        {"x://result?action=a&payload=e30", "The payload is not valid Base64"},
        {"x://result?action=a&payload=e=0=", "The payload is not valid Base64"},
        {Message("{"), "Failed to deserialize payload"},
        {Message(R"({"data":7})"), "Failed to deserialize payload"},
        {Message(std::string(100'000, '[') + std::string(100'000, ']')), "Failed to deserialize payload"},
        {Message(R"({"error":"Rejected","data":{"balance":3}})"), "Payload Error: Rejected"},
        {Message("null"), "Payload holds no data"},
        {Message("{}"), "Payload holds no data"},
        {Message(R"({"data":{"balance":{"balance":1e60}}})"), "Expected a number in range but found this number"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { MessageParser::ParseMessage<RefreshBalancePayloadData>(entry.first).Result(); },
                    testing::ThrowsMessage<std::runtime_error>(entry.second));
    }
}

// The later `b` wins over the first, `bare` is dropped for having no '=', and only the first '='
// of a pair splits it. A '+' stays a plus, and "%41" shows that keys are decoded too.
TEST(MessageParser, AQueryEndsAtTheSecondQuestionMark) {
    EXPECT_EQ(Wax::Tools::Utils::TryParseQuery("a?b=1&bare&b=x%20y+z==&%41=?c=2"),
              (Wax::Tools::Query{{"b", "x y+z=="}, {"A", ""}}));
}

TEST(Payload, ARefreshedBalanceChangesOnlyTheAmountOrIsAppended) {
    AuthenticationPayloadData account{.balance = {{"a", 1, "A"}}};
    // The contract "a" is known, so its amount becomes 0.1 but its symbol stays "A" and not
    // "other".
    account.UpdateBalance({"a", 0.1f, "other"});
    account.UpdateBalance({"b", 3, "B"});
    EXPECT_EQ(Tools::Serializer::Serialize(account.balance, Tools::Formatting::None),
              R"([{"contract":"a","balance":0.1,"symbol":"A"},{"contract":"b","balance":3.0,"symbol":"B"}])");
}

using WalletLog = DeviceTest;

TEST_F(WalletLog, AVerboseLinePassesEveryMaskButNone) {
    using namespace Logger;
    TallowgrinLogger::SetLogType(LogType::Log);
    TallowgrinLogger::Log("dropped", LogType::Warning);
    TallowgrinLogger::Log("kept", LogType::Verbose);
    // 3 is not one of the log types. It throws and logs nothing, as the single entry expected
    // below confirms.
    EXPECT_THROW(TallowgrinLogger::Log("odd", LogType{3}), std::out_of_range);
    TallowgrinLogger::SetLogType(LogType::None);
    TallowgrinLogger::Log("dropped", LogType::Verbose);
    EXPECT_THAT(device.log, ElementsAre(testing::Field(&LogEntry::message, "[Tallowgrin] [VERBOSE]: kept")));
}

}  // namespace
}  // namespace Quorvane::Testing
