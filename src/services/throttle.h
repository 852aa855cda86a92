#pragma once

#include "base/date_time.h"
#include "services/database.h"

namespace Quorvane::Vantrel {

// Slows whoever keeps trying the same thing: a few attempts are free, then the pause between two doubles.
class Throttle {
public:
    explicit Throttle(Database& database);

    // Counts an attempt at `subject` and gives 0, or refuses it with the seconds that are left to wait.
    // Ask before the attempt is judged, so that guesses sent all at once are counted too.
    int Attempt(std::string_view subject, DateTime now);
    // After a success.
    void Forget(std::string_view subject);

private:
    Database& database;
};

}  // namespace Quorvane::Vantrel
