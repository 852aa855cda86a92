#include "wallet/tools/message_parser.h"

#include "base/base64.h"
#include "base/text.h"
#include "wallet/wax/utils.h"

namespace Quorvane::Tools {
namespace {

struct AnyRecord {
    static void Members(auto&, auto&&) {}
};

std::string WellFormedUtf8(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const char* start = bytes.data();
        const bool malformed = PopCharacter(bytes) == U'\uFFFD';
        text += malformed ? "\uFFFD" : std::string_view(start, bytes.data());
    }
    return text;
}

std::string EnvelopeText(std::string_view rawMessage) {
    if (!Contains(rawMessage, "result")) {
        throw std::runtime_error("Message does not contain result: " + std::string(rawMessage));
    }
    const auto query = Wax::Tools::Utils::TryParseQuery(rawMessage);
    if (!query) throw std::runtime_error("Failed to parse query");
    if (!query->contains("action") || !query->contains("payload"))
        throw std::runtime_error("Missing action or payload");

    const auto bytes = Base64Decode(query->at("payload"));
    if (!bytes) throw std::runtime_error("The payload is not valid Base64");
    return WellFormedUtf8(*bytes);
}

}  // namespace

std::string MessageParser::SuccessfulEnvelope(std::string_view rawMessage) {
    std::string text = EnvelopeText(rawMessage);
    std::optional<Payload<AnyRecord>> payload;
    if (!Serializer::TryDeserialize(text, payload)) throw std::runtime_error("Failed to deserialize payload");
    if (payload && payload->HasError()) throw std::runtime_error("Payload Error: " + payload->error);
    if (!payload || !payload->data) throw std::runtime_error("Payload holds no data");
    return text;
}

}  // namespace Quorvane::Tools
