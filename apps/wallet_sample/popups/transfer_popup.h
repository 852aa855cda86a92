#pragma once

#include "base/task.h"
#include "engine/ui/controls/text_field.h"
#include "wallet_sample/ui/ui_manager.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup {

// What the two transfer popups share: their result is the wallet's record or error, or is cancelled when the player
// closes them.
template <class TPayloadData>
class TransferPopup : public Abstraction::AbstractView {
public:
    Task<TPayloadData> AwaitResult() const { return tcs.GetTask(); }

    TextField* toAccountInput = nullptr;
    TextField* memoInput = nullptr;
    Button* transferButton = nullptr;
    Button* closeButton = nullptr;

protected:
    // False, after telling the player, when the form is not filled in.
    virtual bool CheckForm() const = 0;
    virtual Task<TPayloadData> Send() const = 0;

    void OnStart() override {
        transferButton->onClick.Connect(this, [this] { Transfer(); });
        closeButton->onClick.Connect(this, [this] {
            UIManager::Instance()->ClosePopup();
            tcs.Cancel();
        });
    }

private:
    Task<> Transfer() {
        if (!CheckForm()) co_return;
        transferButton->interactable = false;
        try {
            tcs.SetResult(co_await Send());
        } catch (const std::exception&) {
            tcs.SetFailure(std::current_exception());
        }
        Close();
    }

    TaskSource<TPayloadData> tcs;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup
