#pragma once

#include <deque>

#include "backend/backend_client.h"
#include "base/random.h"

namespace Quorvane::Vantrel {

// Keeps an account to one device for the whole of a login, on nothing but the heartbeat's time stamp, so that it works
// against any account service. Each device knows the stamps that it wrote, and reads the stamp back before it writes
// anything: the last device to write one keeps the account, and whoever then finds another's stamp has lost it.
class SingleSessionGuard {
public:
    static constexpr const char* kStampKey = "LastPingTime";

    SingleSessionGuard(BackendClient& backend, std::function<void()> onTaken)
        : backend(backend), onTaken(std::move(onTaken)) {}

    // A login has begun. Its first heartbeat claims the account, and nothing is written until the claim stands.
    void Begin();
    // Drops what waits, and every answer still to come.
    void End();
    // Renews the stamp, once it has been read back and found to be this device's.
    void Beat();

    // False when `write` may go now. Otherwise it is made again once the stamp has been read back and found to be this
    // device's, and dropped should it be another's, or no login be under way. Should the stamp not be read, it is
    // dropped and `unchecked` is called, for the writer to try again. Of the writes that wait under one `key`, the
    // newest is kept.
    bool Defers(const std::string& key, std::function<void()> write, std::function<void()> unchecked = {});
    bool HasWaitingWrites() const { return !waiting.empty(); }

    // A stamp made this much before another is no login after it, but a write that went out before a standstill and
    // landed late; and a stamp of this device's own whose answer took this long may have landed that late too.
    static constexpr double kLateSeconds = 8;
    // How long a device whose stamp may have landed late holds its writes, so that one that logged in meanwhile, whose
    // claim that stamp may have covered, can make it again: a little over one heartbeat.
    static constexpr double kDoubtSeconds = 6.5;

private:
    // A stamp from further back than this many heartbeats no longer counts as this device's.
    static constexpr std::size_t kStampsKept = 12;

    void Check();
    void Claim();
    void ReadBack();
    void Judge(const std::optional<std::string>& stamp);
    bool IsOwn(const std::string& stamp) const { return std::ranges::find(stamps, stamp) != stamps.end(); }
    bool IsLateWrite(const std::string& stamp) const;
    bool Doubts() const;
    void Pass();
    void GiveUpCheck();
    std::string NewStamp();
    void WriteStamp(std::function<void(bool landed)> then = {});

    BackendClient& backend;
    std::function<void()> onTaken;
    // Apart from the device's chance, which the game's draws share, so that no test's draw moves with the heartbeat.
    Random stampDigits{Random::FreshSeed()};
    std::deque<std::string> stamps;  // the newest last
    double doubtUntil = 0;           // real time
    struct Waiting {
        std::function<void()> write;
        std::function<void()> unchecked;
    };
    std::map<std::string, Waiting> waiting;
    int login = 0;  // counts Begin and End, so that a write's late answer can tell whose it is
    bool active = false;
    bool claimed = false;
    bool checking = false;
    bool passing = false;
};

}  // namespace Quorvane::Vantrel
