#pragma once

#include "net/networked.h"
#include "net/rpc.h"

namespace Quorvane {

class Animator;

// Gives the other peers' copies of the first `Animator` on or below its object the owner's parameters, to the nearest
// sixteenth. What those peers set themselves is overruled before it shows. Rig weights and bends do not travel.
class NetworkAnimator final : public NetworkBehaviour {
public:
    // After whatever sets the parameters.
    static constexpr int kExecutionOrder = 1000;

    // Starts a state by name on every peer.
    Rpc<std::string, float> CrossFade{this, From::StateAuthority, To::All, &NetworkAnimator::FadeTo};

    void OnSpawned() override;
    void OnFrame() override;

private:
    void OnNetworkTick() override;
    void FadeTo(const std::string& state, float seconds);

    Networked<std::vector<int>> parameters{this};  // in sixteenths
    std::vector<int> scratch;
    Handle<Animator> animator;
};

}  // namespace Quorvane
