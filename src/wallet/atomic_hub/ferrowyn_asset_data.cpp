/*
 * Writes all the fields as one line of text; the placeholders are filled by position, so the
 * arguments must keep the order of the labels.
 */
#include "wallet/atomic_hub/ferrowyn_asset_data.h"

#include <fmt/core.h>

namespace Quorvane::Samples::TallowgrinWallet::Scripts::Data {

std::string FerrowynAssetData::ToString() const {
    return fmt::format(
        "ImageKey: {}, BackImageKey: {}, Name: {}, Description: {}, Race: {}, Shine: {}, Attack: {}, CardId: {}, "
        "Rarity: {}, Defense: {}, Element: {}, MoveCost: {}",
        imageKey, backImageKey, name, description, race, shine, attack, cardId, rarity, defense, element, moveCost);
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::Data
