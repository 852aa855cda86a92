/*
 * Declares the login screen, which UIManager creates, builds and then initializes.
 */
#pragma once

#include "base/task.h"
#include "engine/ui/controls/control.h"
#include "wallet_sample/ui/abstract_view.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::View {

class AuthenticationView final : public Abstraction::AbstractView {
public:
    static constexpr std::string_view kName = "AuthenticationView";

    void Build();

    // Null until Build has run; OnStart dereferences both buttons without a check.
    Box* mainContainer = nullptr;
    Button* authButton = nullptr;
    Button* tokenSettingsButton = nullptr;

private:
    void OnStart() override;
    Task<> LogIn();
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::View
