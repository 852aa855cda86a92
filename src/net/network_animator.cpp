/*
 * The owner publishes its animator's parameters as whole sixteenths on each tick, and the other
 * peers write them back into their own animator on each frame.
 */
#include "net/network_animator.h"

#include "engine/animation/animator.h"

namespace Quorvane {
namespace {

constexpr float kSteps = 16;

}  // namespace

void NetworkAnimator::OnSpawned() {
    animator = GetObject().GetInChildren<Animator>(true);
}

void NetworkAnimator::OnFrame() {
    // The sizes differ until the owner's first values arrive; copying then could overrun the
    // animator's parameters.
    if (!animator || !IsSpawned() || HasStateAuthority() || parameters->size() != animator->Parameters().size()) return;
    std::ranges::transform(parameters.Get(), animator->Parameters().begin(), [](int steps) { return steps / kSteps; });
}

void NetworkAnimator::OnNetworkTick() {
    if (!animator) return;
    scratch.clear();
    // 0.7 becomes 11 and is shown as 0.6875.
    for (const float value : animator->Parameters()) scratch.push_back(static_cast<int>(std::lround(value * kSteps)));
    parameters = scratch;
}

void NetworkAnimator::FadeTo(const std::string& state, float seconds) {
    if (animator) animator->CrossFade(state, std::max(seconds, 0.f));
}

}  // namespace Quorvane
