#include "profile/account/single_session_guard.h"

#include "engine/scene/app.h"

namespace Quorvane::Vantrel {

void SingleSessionGuard::Begin() {
    End();
    active = true;
}

void SingleSessionGuard::End() {
    ++login;
    doubtUntil = 0;
    stamps.clear();
    waiting.clear();
    active = claimed = checking = false;
}

void SingleSessionGuard::Beat() {
    if (!claimed) return Check();
    Defers(kStampKey, [this] { WriteStamp(); });
}

bool SingleSessionGuard::Defers(const std::string& key, std::function<void()> write, std::function<void()> unchecked) {
    if (passing) return false;
    if (active) waiting.insert_or_assign(key, Waiting{std::move(write), std::move(unchecked)});
    Check();
    return true;
}

void SingleSessionGuard::Check() {
    if (!active || checking) return;
    checking = true;
    claimed ? ReadBack() : Claim();
}

// A claim that may not have landed is made again at the next check, rather than judged by a stamp from before it.
void SingleSessionGuard::Claim() {
    WriteStamp([this](bool landed) {
        claimed = landed;
        landed ? ReadBack() : GiveUpCheck();
    });
}

void SingleSessionGuard::ReadBack() {
    // Its answer is dropped once the login has ended.
    backend.GetUserData(kStampKey, std::bind_front(&SingleSessionGuard::Judge, this),
                        [this](const BackendError& error) {
                            LogError("Error fetching LastPingTime: {}", error.Report());
                            GiveUpCheck();
                        });
}

// Nobody but a device that logs in writes the stamp, so a missing one has not been taken by anybody.
void SingleSessionGuard::Judge(const std::optional<std::string>& stamp) {
    checking = false;
    if (!stamp || IsOwn(*stamp)) return Doubts() ? void() : Pass();
    if (IsLateWrite(*stamp)) {
        // Its writer has lost the account already; this device claims it again at once, its writes still waiting.
        LogError("LastPingTime is a late write of a device that had lost the account: {}", *stamp);
        claimed = false;
        return Check();
    }
    LogError("LastPingTime is another device's: {}", *stamp);
    End();
    onTaken();
}

// Another device's stamp from well before this device's own newest cannot be a login since, which writes the time.
bool SingleSessionGuard::IsLateWrite(const std::string& stamp) const {
    const auto theirs = DateTime::Parse(stamp);
    const auto ours = stamps.empty() ? std::nullopt : DateTime::Parse(stamps.back());
    return theirs && ours && ours->SecondsSince(*theirs) > kLateSeconds;
}

// A device whose stamp was answered only long after it went out, as when it stood still in between, cannot tell from
// its own stamp that nobody logged in meanwhile: that stamp may have landed late, over the other's claim. It holds its
// writes a while, and the next check after that, at a heartbeat or a write, decides.
bool SingleSessionGuard::Doubts() const {
    const bool doubts = Time().realTime < doubtUntil;
    if (doubts) LogError("LastPingTime is held in doubt: this device's last stamp was answered late");
    return doubts;
}

void SingleSessionGuard::Pass() {
    passing = true;
    for (auto& [key, writer] : std::exchange(waiting, {})) writer.write();
    passing = false;
}

// Nothing is known of the account, so nothing is written to it; the writers try again as after a failed write, and
// the heartbeat at its next beat.
void SingleSessionGuard::GiveUpCheck() {
    checking = false;
    for (auto& [key, writer] : std::exchange(waiting, {})) {
        if (writer.unchecked) writer.unchecked();
    }
}

// The time now, with its digits below the millisecond drawn at random: two devices never write the same stamp, even in
// the same instant, and the login guard, which counts seconds, reads it as ever.
std::string SingleSessionGuard::NewStamp() {
    constexpr int kTicksPerMillisecond = DateTime::kTicksPerSecond / 1000;
    return DateTime{Time().now.ticks - stampDigits.Range(0, kTicksPerMillisecond)}.ToRoundTripText();
}

void SingleSessionGuard::WriteStamp(std::function<void(bool landed)> then) {
    stamps.push_back(NewStamp());
    if (stamps.size() > kStampsKept) stamps.pop_front();
    const auto answered = [this, then = std::move(then), asked = login, sent = Time().realTime](bool landed) {
        if (asked != login) return;
        const double now = Time().realTime;
        if (landed && now - sent > kLateSeconds) doubtUntil = now + kDoubtSeconds;
        if (then) then(landed);
    };
    backend.UpdateUserData(
        {kStampKey, stamps.back()},
        [answered] {
            LogInfo("LastPingTime uploaded successfully.");
            answered(true);
        },
        [answered](const BackendError& error) {
            LogError("Error uploading LastPingTime: {}", error.Report());
            answered(false);
        });
}

}  // namespace Quorvane::Vantrel
