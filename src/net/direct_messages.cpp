/*
 * Carries data and short messages between players through the relay. Data is cut into pieces that
 * each name the full size, and Receive joins them per sender until that size is reached; a message
 * travels whole.
 */
#include "net/direct_messages.h"

#include "net/network_world.h"

namespace Quorvane {
namespace {

constexpr std::size_t kPieceBytes = 1024;

struct Piece {
    int key = 0;
    std::uint32_t totalBytes = 0;
    std::string_view bytes;

    static auto Fields(auto& self) { return std::tie(self.key, self.totalBytes, self.bytes); }
};

using Payload = std::variant<Piece, std::string_view>;

void Send(PlayerRef receiver, const Payload& payload) {
    Service<NetworkWorld>().PostInOrder(Relay::Direct{receiver, Relay::Encode(payload)});
}

}  // namespace

bool DirectMessages::SendData(PlayerRef receiver, int key, std::string_view data) {
    if (data.size() > kMaxDataBytes) return false;
    // 2500 bytes go as 1024, 1024 and 452. The test for 0 sends one empty piece for empty data, so
    // the receiver still hears of it.
    for (std::size_t start = 0; start == 0 || start < data.size(); start += kPieceBytes) {
        Send(receiver, Piece{key, static_cast<std::uint32_t>(data.size()), data.substr(start, kPieceBytes)});
    }
    return true;
}

bool DirectMessages::SendMessage(PlayerRef receiver, std::string_view message) {
    if (message.size() > kPieceBytes) return false;
    Send(receiver, message);
    return true;
}

void DirectMessages::Receive(NetworkRunner& runner, const Relay::Direct& direct) {
    Payload payload;
    if (!Relay::Decode(direct.payload, payload)) return;
    const auto* piece = std::get_if<Piece>(&payload);
    if (!piece) return runner.onUserSimulationMessage.Emit(runner, std::string(std::get<std::string_view>(payload)));
    if (piece->totalBytes > kMaxDataBytes) return;

    // Pieces are gathered by sender, not by key, so one transfer must arrive complete and in order
    // before the next begins.
    const std::size_t size = gathered[direct.peer].append(piece->bytes).size();
    if (size < piece->totalBytes) {
        return runner.onReliableDataProgress.Emit(runner, direct.peer, piece->key, 1.f * size / piece->totalBytes);
    }
    // Extracting empties the sender's entry before the handlers run.
    runner.onReliableDataReceived.Emit(runner, direct.peer, piece->key, gathered.extract(direct.peer).mapped());
}

}  // namespace Quorvane
