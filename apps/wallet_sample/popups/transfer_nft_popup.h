/*
 * Declares the form for sending one NFT; the button handling and the awaited result come from
 * TransferPopup, for which it supplies the check and the sending.
 */
#pragma once

#include "wallet/wax/payload.h"
#include "wallet_sample/popups/transfer_popup.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup {

class TransferNFTPopup final : public TransferPopup<Wax::Payload::TransferNFTPayloadData> {
public:
    static constexpr std::string_view kName = "TransferNFTPopup";

    struct InitializationArgs : Abstraction::IInitializationArgs {
        // The default lets the args member exist before Initialize fills it; explicit keeps a bare
        // string from passing as arguments.
        explicit InitializationArgs(std::string assetId = {}) : assetId(std::move(assetId)) {}

        std::string assetId;
    };

    void Build();
    void Initialize(const Abstraction::IInitializationArgs* given) override;

    Text* assetIdText = nullptr;

private:
    bool CheckForm() const override;
    Task<Wax::Payload::TransferNFTPayloadData> Send() const override;

    InitializationArgs args;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup
