#include <fuzzer/FuzzedDataProvider.h>

#include "support/bare_peer.h"

using namespace Quorvane;
using namespace Quorvane::Testing;

// Three peers say anything at all: the master of a room, another member, and a stranger.
// Whatever that is, a fourth who behaves keeps its place, unless its master turns it away.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness harness;
    MemoryRelay relay(harness);
    BarePeer peers[] = {{relay, "ROOM"}, {relay, "ROOM"}, BarePeer(relay)};
    BarePeer bystander(relay, "ROOM");
    harness.Step();

    for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0 && harness.Elapsed() < 5; harness.Step()) {
        peers[input.ConsumeIntegralInRange(0, 2)].SendBytes(input.ConsumeRandomLengthString());
    }
    BarePeer lateJoiner(relay, "ROOM");
    harness.Step(2);
    lateJoiner.Refusal();
    if (bystander.Refusal().value_or(ShutdownReason::ConnectionRefused) != ShutdownReason::ConnectionRefused) abort();
    return 0;
}
