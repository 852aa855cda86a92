/*
 * Loads a real relay server with many bare clients and measures loss, latency, processor use and
 * memory. RunRelay starts the server and then a Crowd, whose constructor returns once every Player
 * has joined; Talk lets two players of each room send time-stamped messages, and a last Run
 * collects the stragglers. Run splits the players among threads and joins these before it returns,
 * so the tallies can be read afterwards without locks.
 */
#include "relay.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "net/session_clock.h"
#include "relay/enet_transport.h"
#include "relay/outbox.h"
#include "support/server_process.h"

namespace Quorvane::Bench {
namespace {

using namespace Relay;

constexpr double kTick = 1.0 / kTicksPerSecond;
// A thousand sockets are more work for this program than for the relay.
constexpr int kThreads = 7;
constexpr std::chrono::milliseconds kFrame{4};
constexpr double kJoinSeconds = 60;
constexpr double kDrainSeconds = 2;
constexpr std::string_view kFiller = "the size of a pose.";

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Tally {
    std::size_t callsSent = 0;
    std::size_t callsHeard = 0;
    std::vector<double> latencies;

    void Add(const Tally& other) {
        callsSent += other.callsSent;
        callsHeard += other.callsHeard;
        latencies.insert(latencies.end(), other.latencies.begin(), other.latencies.end());
    }
};

// Speaks the protocol without a game behind it.
class Player {
public:
    // The link is opened through the transport, which is declared first and so is built before the
    // link and destroyed after it.
    Player(const Address& relay, Join request) : link(transport->Connect(relay)), request(std::move(request)) {}

    bool HasJoined() const { return static_cast<bool>(self); }

    void Update() {
        transport->Poll();
        while (const auto packet = link->Receive()) {
            Message message;
            for (Reader reader(*packet); reader.Remaining() > 0 && ReadMessage(reader, message);) Hear(message);
        }
        if (link->GetState() != Link::State::Open) return;
        // The greeting is posted before the first ping, which is due at once because pingAt starts
        // at 0.
        if (request) Greet();
        if (Now() >= pingAt) Ping();
        if (Now() >= speakAt && speakAt < silentFrom) Speak();
        if (outbox.Size() == 0) return;
        outbox.SendOver(*link);
        transport->Flush();
    }

    // Only the first two of a room have anything to say.
    void SpeakBetween(double start, double end) {
        if (self.id > 2) return;
        speakAt = start;
        silentFrom = end;
    }

    Tally tally;

private:
    void Greet() {
        outbox.Post(Hello{});
        outbox.Post(*std::exchange(request, std::nullopt));
    }

    void Ping() {
        pingAt = Now() + kPingSeconds;
        outbox.Post(Relay::Ping{});
    }

    void Speak() {
        // Counting on from the planned time, not from Now(), keeps the average rate when a frame
        // comes late: the missed message follows in a later frame.
        speakAt += kTick;
        const std::string payload = Encode(std::bit_cast<std::uint64_t>(Now()), kFiller);
        const BehaviourId own{{self, 1}, 1};
        // Player 1 sends calls, whose delivery is counted, and the other speaker sends samples,
        // which enter the latencies alone.
        outbox.Post(self.id == 1 ? Message(Call{.target = own, .payload = payload}) : Sample{own, payload});
        tally.callsSent += self.id == 1;
    }

    void Hear(const Message& message) {
        if (const auto* joined = std::get_if<Joined>(&message)) {
            // The last entry of the list is taken as this player itself; from then on HasJoined
            // can hold.
            self = joined->players.back().player;
            outbox.Post(SpawnObject{{self, 1}});
        } else if (const auto* call = std::get_if<Call>(&message)) {
            ++tally.callsHeard;
            tally.latencies.push_back(AgeOf(call->payload));
        } else if (const auto* sample = std::get_if<Sample>(&message)) {
            tally.latencies.push_back(AgeOf(sample->payload));
        }
    }

    static double AgeOf(std::string_view payload) {
        // The sender's clock value travels as the bits of a double. Both ends run in this process
        // on the same steady clock, so the difference is the message's age in seconds.
        return Now() - std::bit_cast<double>(Reader(payload).Number(UINT64_MAX));
    }

    std::unique_ptr<Transport> transport = OpenUdpClient();
    std::unique_ptr<Link> link;
    std::optional<Join> request;
    Outbox outbox;
    PlayerRef self;
    double pingAt = 0;
    double speakAt = 0;
    double silentFrom = 0;
};

class Crowd {
public:
    Crowd(const RelayOptions& options, const Address& relay) {
        for (int room = 0; room < options.rooms; ++room) {
            const Join request{.session = {.name = fmt::format("ROOM{}", room), .maxPlayers = options.playersPerRoom}};
            for (int seat = 0; seat < options.playersPerRoom; ++seat) players.emplace_back(relay, request);
        }
        const auto haveAllJoined = [this] { return std::ranges::all_of(players, &Player::HasJoined); };
        // Run is the step of this loop, so the players are driven for half a second between two
        // checks.
        for (const double deadline = Now() + kJoinSeconds; !haveAllJoined(); Run(0.5)) {
            if (Now() > deadline) throw std::runtime_error("not all players could join");
        }
    }

    // Real players do not tick together, so the speakers are spread over the tick.
    void Talk(double seconds) {
        const double start = Now();
        for (double place = 0; Player & player : players) {
            // Of 1024 players, number 512 starts half a tick after number 0.
            const double offset = kTick * place++ / static_cast<double>(players.size());
            player.SpeakBetween(start + offset, start + seconds);
        }
        Run(seconds);
    }

    void Run(double seconds) {
        std::vector<std::jthread> threads;
        // The threads are joined when the vector is destroyed, so Run blocks until the time is up.
        for (int share = 0; share < kThreads; ++share)
            threads.emplace_back(&Crowd::RunShare, this, share, Now() + seconds);
    }

    std::vector<Player> players;

private:
    void RunShare(std::size_t share, double end) {
        while (Now() < end) {
            const auto nextFrame = std::chrono::steady_clock::now() + kFrame;
            // Thread 2 serves players 2, 9, 16 and so on, so no player is updated by two threads
            // at once.
            for (std::size_t i = share; i < players.size(); i += kThreads) players[i].Update();
            std::this_thread::sleep_until(nextFrame);
        }
    }
};

double CpuSecondsOf(int process) {
    clockid_t clock{};
    timespec time{};
    // This clock sums the processor time of all the server's threads, so the printed figure can
    // exceed 1 on several cores.
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the server has gone");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double PeakMegabytesOf(int process) {
    constexpr std::string_view kLabel = "VmHWM:";
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process)).value();
    // The kernel gives the value in kB, and stod stops before the unit: 51200 kB yields 50.
    return std::stod(status.substr(status.find(kLabel) + kLabel.size())) / 1024;
}

void AllowManySockets() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

void RunRelay(const RelayOptions& options) {
    const Testing::ServerProcess server;
    AllowManySockets();
    Crowd crowd(options, {"127.0.0.1", static_cast<std::uint16_t>(server.relayPort)});

    const double cpuBefore = CpuSecondsOf(server.Id());
    crowd.Talk(options.seconds);
    const double cpu = (CpuSecondsOf(server.Id()) - cpuBefore) / options.seconds;
    // Late messages are still heard here and so do not count as lost, while the processor time has
    // already been taken.
    crowd.Run(kDrainSeconds);

    Tally total;
    for (const Player& player : crowd.players) total.Add(player.tally);
    auto& [callsSent, callsHeard, latencies] = total;
    std::ranges::sort(latencies);
    // With 8 players in a room, 7 should hear each call: 100 sent and 698 heard make 2 lost. Of
    // 200 sorted latencies the one at index 198 is printed; with none at all, at() throws.
    fmt::print("players={} lost={} p99_ms={:.1f} cpu={:.2f} rss_mb={:.0f}\n", crowd.players.size(),
               callsSent * (options.playersPerRoom - 1) - callsHeard, 1000 * latencies.at(latencies.size() * 99 / 100),
               cpu, PeakMegabytesOf(server.Id()));
}

}  // namespace Quorvane::Bench
