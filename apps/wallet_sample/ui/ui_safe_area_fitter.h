#pragma once

#include "engine/ui/layout/box.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools {

enum class FitmentType { Left, Right, Top, Bottom, Horizontal, Vertical };

// Keeps a box that lies directly on the screen clear of notches. Offsets are in pixels.
class UISafeAreaFitter {
public:
    // Moves the anchors of one side, or of two, as if the safe area were centred.
    static void FitInSafeArea(Box& trans, FitmentType fitmentType, float offset = 0);
    static void FitInSafeArea(Box& trans);
    static void MoveInSafeArea(Box& trans, FitmentType fitmentType, float offset = 0);
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools
