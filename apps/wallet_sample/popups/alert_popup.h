/*
 * Declares the alert popup, its arguments and its result. Code that needs no answer calls Show or
 * Offer; code that holds the popup itself can wait on AwaitResult.
 */
#pragma once

#include "base/task.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"
#include "wallet_sample/ui/abstract_view.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup {

class AlertPopup final : public Abstraction::AbstractView {
public:
    static constexpr std::string_view kName = "AlertPopup";

    struct InitializationArgs : Abstraction::IInitializationArgs {
        // The two defaults together also make the default constructor that the initializationArgs
        // member needs.
        InitializationArgs(std::string title = {}, std::string message = {})
            : title(std::move(title)), message(std::move(message)) {}

        std::string title;
        std::string message;
        std::string actionButtonText;
        // False leaves closing to the action or to the close button; Offer sets it to true.
        bool closeAfterAction = false;
        std::function<void()> action;  // without one there is no action button
    };

    // Action is reported after the action has run, Close when the popup is dismissed.
    enum class Result { Action, Close };

    static void Show(std::string title, std::string message);
    // With a button that runs `action` and closes it.
    static void Offer(std::string title, std::string message, std::string button, std::function<void()> action);

    void Build();
    void Initialize(const Abstraction::IInitializationArgs* args) override;
    // The first press decides.
    Task<Result> AwaitResult() const { return tcs.GetTask(); }

    Text* titleText = nullptr;
    Text* messageText = nullptr;
    Text* actionButtonText = nullptr;
    Button* closeButton = nullptr;
    Button* actionButton = nullptr;

private:
    void OnStart() override;
    void Dismiss();
    void Act();

    TaskSource<Result> tcs;
    InitializationArgs initializationArgs;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup
