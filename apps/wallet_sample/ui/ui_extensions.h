#pragma once

#include "wallet_sample/ui/abstract_view.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools {

class UIExtensions {
public:
    // Empty when there are none, or they are of another kind.
    template <class T>
    static const T* CastTo(const Abstraction::IInitializationArgs* args) {
        return dynamic_cast<const T*>(args);
    }
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools
