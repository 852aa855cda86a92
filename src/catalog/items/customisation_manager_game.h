#pragma once

#include "catalog/items/item_catalog.h"
#include "engine/scene/singleton.h"

namespace Quorvane::Vantrel {

// The armour that a character can wear in a match.
class CustomisationManager_Game : public Singleton<CustomisationManager_Game> {
public:
    void OnWake() override { BecomeInstance(); }

    // None for "default" and the empty text, which mean no piece.
    const CustomizationItemSO* GetItemDataFromID(std::string_view id) const { return FindItem(itemList, id); }

    const std::vector<const CustomizationItemSO*>& itemList = ItemCatalog::Get().armour;
};

}  // namespace Quorvane::Vantrel
