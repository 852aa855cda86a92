#pragma once

#include "engine/physics/collider.h"

namespace Quorvane::Vantrel {

// A zone that kills every character who touches it.
class KillEverything final : public Component, public ContactListener {
public:
    void OnTouch(const Contact& contact) override;
};

}  // namespace Quorvane::Vantrel
