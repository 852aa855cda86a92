#pragma once

#include "sim/account_audit.h"

namespace Quorvane::Testing {

// Checks what a match has paid. Make it before the match.
class Settlement {
public:
    Settlement(MatchHarness& match, AccountAudit& audit);

    // Those who stayed read the same result, and each has its one reward or penalty, which goes into the books of
    // its account. Throws a `Foul`.
    void Check() const;

private:
    Purse Due(Device& player) const;

    MatchHarness& match;
    AccountAudit& audit;
    std::map<const Device*, Purse> before;
};

}  // namespace Quorvane::Testing
