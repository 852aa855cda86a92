#pragma once

#include "base/signal.h"
#include "engine/physics/collider.h"

namespace Quorvane::Vantrel {

// Relays the contacts of its object's collider, trigger or not.
class EventOnTrigger final : public Component, public ContactListener {
public:
    void OnTouch(const Contact&) override { Raise(OnTrigEnter, isFiredEnter); }
    void OnSeparate(const Contact&) override { Raise(OnTrigExit, isFiredExit); }

    Signal<> OnTrigEnter, OnTrigExit;
    bool singleFire = false;  // each of the two is raised only once
    bool isFiredEnter = false, isFiredExit = false;

private:
    void Raise(const Signal<>& event, bool& fired) const {
        if (!std::exchange(fired, true) || !singleFire) event.Emit();
    }
};

}  // namespace Quorvane::Vantrel
