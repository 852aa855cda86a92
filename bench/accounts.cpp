/*
 * Measures how fast a real server acknowledges saves. RunAccounts starts the server, points the
 * backend settings at it and logs the players in. WriteSaves then starts a fixed number of chains,
 * in which the end of one write, good or bad, starts the next until time is up. Drain polls the
 * HTTP client until it is no longer busy, and so drives both phases.
 */
#include "accounts.h"

#include <chrono>
#include <deque>

#include "backend/backend_client.h"
#include "engine/platform/curl_client.h"
#include "engine/scene/app.h"
#include "support/server_process.h"

namespace Quorvane::Bench {
namespace {

using namespace Vantrel;
using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

class Crowd {
public:
    Crowd(const AccountsOptions& options, CurlClient& http) : options(options), http(http), players(options.players) {}

    void LogIn() {
        for (int number = 0; BackendClient & player : players) {
            player.LoginWithCustomID(
                {fmt::format("player {}", ++number), true}, [] {},
                [](const BackendError& error) { throw std::runtime_error(error.Report()); });
            // One login ends before the next begins.
            Drain();
        }
    }

    void WriteSaves() {
        start = SteadyClock::now();
        for (int i = 0; i < options.concurrency; ++i) WriteNext();
        Drain();
        const double elapsed = SecondsSince(start);

        std::ranges::sort(latencies);
        // For 200 latencies this is index 198. The index stays below the size, so only an empty
        // list needs a case of its own.
        const double p99 = latencies.empty() ? 0 : latencies[latencies.size() * 99 / 100];
        fmt::print("writes_per_s={:.0f} p99_ms={:.1f} failed={}\n", latencies.size() / elapsed, p99 * 1000, failed);
    }

private:
    void Drain() {
        while (http.IsBusy()) http.Poll(10);
    }

    // A save is JSON inside JSON, so a good share of it has to be escaped; and no two are alike, down to every page.
    std::string NextSave() const {
        // When sent is 7, an entry has 9 characters with its quotes and comma. 911 of them make
        // 8199, which substr cuts to the default 8192.
        const std::string entry = fmt::format(R"("item_{}",)", sent);
        std::string save;
        while (std::ssize(save) < options.saveBytes) save += entry;
        return save.substr(0, options.saveBytes);
    }

    void WriteNext() {
        // The deadline only stops new writes. Those under way still finish and count, and the
        // elapsed time covers them.
        if (SecondsSince(start) >= options.seconds) return;
        // The clock starts before NextSave builds its text, so the latency takes that in.
        const auto acknowledged = [this, asked = SteadyClock::now()] {
            latencies.push_back(SecondsSince(asked));
            WriteNext();
        };
        // Players take turns: with 1024 of them, write 1025 goes to the first again.
        BackendClient& player = players[sent++ % players.size()];
        player.UpdateUserData({"save", NextSave()}, acknowledged, [this](const BackendError&) {
            ++failed;
            WriteNext();
        });
    }

    const AccountsOptions& options;
    CurlClient& http;
    std::deque<BackendClient> players;
    SteadyClock::time_point start;
    std::vector<double> latencies;
    std::size_t sent = 0;
    int failed = 0;
};

}  // namespace

void RunAccounts(const AccountsOptions& options) {
    const Testing::ServerProcess server;
    App app(1, DateTime::SystemNow());
    const App::Scope scope(app);
    const auto http = std::make_shared<CurlClient>();
    app.services.Provide<HttpClient>(http);
    Service<BackendSettings>().url = server.Url();

    Crowd crowd(options, *http);
    crowd.LogIn();
    crowd.WriteSaves();
}

}  // namespace Quorvane::Bench
