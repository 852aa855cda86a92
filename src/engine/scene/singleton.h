#pragma once

#include "engine/scene/app.h"

namespace Quorvane {

// A component of which a device has one: `class Shop : public Singleton<Shop>`. It registers itself in `OnWake`.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    using Base::Base;

    // Empty before one has registered and after it is gone.
    static T* instance() { return Service<Slot>().registered; }
    static T* Instance() { return instance(); }

protected:
    // For one that belongs to a scene: the last to wake wins.
    void BecomeInstance() { Service<Slot>().registered = static_cast<T*>(this); }

    // For one that lives for the whole run. The first is kept across scenes; a later copy destroys its object and
    // gets false.
    bool BecomeLastingInstance() {
        if (const T* first = instance(); first && first != this && first->IsAlive()) {
            this->GetObject().Destroy();
            return false;
        }
        BecomeInstance();
        this->GetObject().KeepAcrossScenes();
        return true;
    }

private:
    struct Slot {
        Handle<T> registered;
    };
};

}  // namespace Quorvane
