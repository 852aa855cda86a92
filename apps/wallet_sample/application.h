#pragma once

#include "engine/scene/component.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts {

// Opens the sample on the right view, and stores the wallet's state when it quits.
class Application final : public Component {
public:
    // Asks the current device for the sample's one scene.
    static void Install();

private:
    void OnStart() override;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts
