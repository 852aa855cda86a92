#pragma once

#include "base/signal.h"
#include "engine/physics/collider.h"

namespace Quorvane::Vantrel::Gorsewick {

// Passes on what enters its trigger, while it is switched on.
class PlayerTrigger final : public Component, public ContactListener {
public:
    void SetTriggerActive(bool val) { triggerActive = val; }
    void PauseTrigger(float time) {
        triggerActive = false;
        After(time, [this] { triggerActive = true; });
    }

    void OnTouch(const Contact& contact) override {
        if (triggerActive && contact.isTrigger) onTrigger.Emit(contact.other);
    }

    bool triggerActive = true;
    Signal<Collider&> onTrigger;
};

}  // namespace Quorvane::Vantrel::Gorsewick
