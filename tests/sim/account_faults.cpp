/*
 * Draws the troubles of one simulated match from a random source and puts them into words. Whether
 * there is a purchase is settled before the outages are drawn, because an outage at a purchase
 * needs one to happen.
 */
#include "sim/account_faults.h"

#include <fmt/core.h>

#include "base/enum_names.h"

namespace Quorvane::Testing {
namespace {

// The length grows with the square of the draw: 0.5 gives 2 + 178 * 0.25 = 46.5 seconds, not the
// 91 halfway.
constexpr float kShortestOutage = 2;
constexpr float kLongestOutage = 180;
constexpr float kLatestInMatch = 240;
constexpr float kLongestLateLogin = 20;

AccountOutage PickOutage(Random& random, bool purchase) {
    using enum AccountOutage::When;
    // A moment listed twice is drawn twice as often.
    constexpr std::array kMoments{Login, Download, MatchEnd, MatchEnd, InMatch, Purchase, Purchase};
    AccountOutage outage{random.Pick(kMoments)};
    // Without a purchase this outage would never begin, so it moves to the match's end.
    if (outage.when == Purchase && !purchase) outage.when = MatchEnd;
    outage.player = random.Range(0, 2);
    outage.after = random.Range(0.f, kLatestInMatch);
    // Squared, so that short ones, which end while something still waits, are tried most.
    outage.seconds = kShortestOutage + (kLongestOutage - kShortestOutage) * std::pow(random.Value(), 2.f);
    return outage;
}

}  // namespace

AccountFaults AccountFaults::Pick(Random& random) {
    AccountFaults faults;
    faults.purchase = random.Value() < 0.5f;
    if (random.Value() < 0.3f) {
        // Both devices are to buy, so a second one brings a purchase with it.
        faults.purchase = true;
        faults.secondDevice = random.Range(0.f, kLongestLateLogin);
    }
    const int outages = random.Value() < 0.25f ? 0 : random.Range(1, 3);
    while (std::ssize(faults.outages) < outages) faults.outages.push_back(PickOutage(random, faults.purchase));
    return faults;
}

std::string AccountFaults::Describe() const {
    std::string text = purchase ? "; a purchase" : "";
    for (const AccountOutage& outage : outages) {
        // Relies on Login and Download being the first values of the enum.
        const std::string whose = outage.when <= AccountOutage::When::Download ? fmt::format(" {}", outage.player)
                                  : outage.when == AccountOutage::When::InMatch
                                      ? fmt::format(" +{:.0f} s", outage.after)
                                      : "";
        text += fmt::format("; account down at {}{} for {:.0f} s", EnumName(outage.when), whose, outage.seconds);
    }
    if (secondDevice) text += fmt::format("; a second device {:.0f} s past the guard", *secondDevice);
    return text;
}

}  // namespace Quorvane::Testing
