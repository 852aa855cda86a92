#pragma once

#include "engine/scene/object.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Abstraction {

// Base of what a view or popup can be opened with.
struct IInitializationArgs {
    virtual ~IInitializationArgs() = default;
};

class IView {
public:
    // `args` may be empty, and lasts only for the call.
    virtual void Initialize(const IInitializationArgs* args) = 0;
    virtual void Close() = 0;

protected:
    ~IView() = default;
};

// Each kind also has a `kName`, and a `Build` that adds its widgets to its object and wires them.
class AbstractView : public Component, public IView {
public:
    void Initialize(const IInitializationArgs*) override {}
    void Close() override {
        InternalClose();
        GetObject().Destroy();
    }

protected:
    virtual void InternalClose() {}
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Abstraction
