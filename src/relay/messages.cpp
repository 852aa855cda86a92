/*
 * Appends a message to a packet or reads the next one, holding its payload to the limit for its
 * type.
 */
#include "relay/messages.h"

namespace Quorvane::Relay {
namespace {

// Being no template, this overload wins over the generic one for a `Call`.
bool Fits(const Call& call) {
    return call.payload.size() <= kMaxCallBytes;
}

bool Fits(const auto& message) {
    if constexpr (requires { message.payload; }) return message.payload.size() <= kMaxPayloadBytes;
    return true;
}

}  // namespace

void WriteMessage(std::string& packet, const Message& message) {
    Writer(packet).Put(message);
}

bool ReadMessage(Reader& packet, Message& message) {
    packet.Get(message);
    packet.Require(std::visit([](const auto& read) { return Fits(read); }, message));
    return packet.Ok();
}

}  // namespace Quorvane::Relay
