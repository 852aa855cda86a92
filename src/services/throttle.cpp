/*
 * Counts attempts per subject in the database and turns the count into a pause, measured from the
 * latest attempt that was let through. Reading, deciding and counting share one transaction, so
 * that they act on the same count.
 */
#include "services/throttle.h"

#include <algorithm>

namespace Quorvane::Vantrel {
namespace {

constexpr std::int64_t kFreeAttempts = 5;
// Up to 64 s: anybody may guess at an account, and must not be able to shut its owner out for long.
constexpr std::int64_t kMostDoublings = 5;
constexpr std::int64_t kMemorySeconds = 3600;

// With 4 counted attempts there is no pause, with 5 it is 2 << 0 = 2 s, with 6 it is 4 s, and from
// 10 on 64 s.
std::int64_t PauseAfter(std::int64_t attempts) {
    return attempts < kFreeAttempts ? 0 : 2 << std::min(attempts - kFreeAttempts, kMostDoublings);
}

}  // namespace

Throttle::Throttle(Database& database) : database(database) {
    database.Migrate("throttle", {R"(
        CREATE TABLE attempts (subject TEXT PRIMARY KEY, count INTEGER NOT NULL, latest INTEGER NOT NULL);
        CREATE INDEX attempts_by_age ON attempts (latest))"});
}

int Throttle::Attempt(std::string_view subject, DateTime now) {
    const std::int64_t second = now.UnixSeconds();
    std::int64_t wait = 0;
    database.Transact([&] {
        database.Run("DELETE FROM attempts WHERE latest < ?", second - kMemorySeconds);
        // If the clock was set back, the latest attempt lies in the future; min() keeps the wait
        // within the pause.
        const auto past =
            database.First("SELECT count, min(latest, ?) FROM attempts WHERE subject = ?", second, subject);
        if (past) wait = std::max<std::int64_t>(0, past->Int(1) + PauseAfter(past->Int(0)) - second);
        // A refused attempt is not recorded, so asking too early does not lengthen the pause.
        if (wait == 0)
            database.Run("REPLACE INTO attempts VALUES (?, ?, ?)", subject, past ? past->Int(0) + 1 : 1, second);
    });
    return static_cast<int>(wait);
}

void Throttle::Forget(std::string_view subject) {
    database.Run("DELETE FROM attempts WHERE subject = ?", subject);
}

}  // namespace Quorvane::Vantrel
