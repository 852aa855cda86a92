#pragma once

#include "catalog/items/item.h"
#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// One tile of the shop. Its looks are in shop_items_button.cpp, and what a tap does in shop_items_click.cpp.
class ShopItemsButton final : public Component {
public:
    static ShopItemsButton& Build(Object& parent, const ItemBase& item);
    // No leading zero and up to seven decimals: 0.5 is ".5", and 0 is empty.
    static std::string FormatPrice(float cost);

    void SetData(const ItemBase& shown);
    void RefreshButton() const;
    const std::string& GetItemID() const { return item->itemID; }

    // The looks beyond the plain one.
    void ShowBoosterStock(const BoosterItem& booster);
    void ShowWaxPrice() const;
    void ShowLocked(std::string need) const;
    void ShowOwned() const;

    void OnButtonClick();
    void ShowTransactionPanel(const ItemBase& offered);
    void FinishItemTransaction() const;

private:
    void OnFrame() override;

    void AddMarks(Object& frame);
    void AddFoot(Object& card);
    std::string WhyNotForCredits() const;  // empty when it can be bought
    Routine BuyWithWax();

    const ItemBase* item = nullptr;
    Text* itemNameText = nullptr;
    Text* itemPriceText = nullptr;
    Text* buttonText = nullptr;
    Text* ownedAmtText = nullptr;
    Text* timerText = nullptr;
    Text* needText = nullptr;
    Image* itemIcon = nullptr;
    Image* imageButton = nullptr;
    Button* itemButton = nullptr;
    Object* coinIcon = nullptr;
    Object* waxIcon = nullptr;
    Object* itemPriceobject = nullptr;
    Object* itemOwnedobject = nullptr;
    Object* itemLocked = nullptr;
    Object* spinner = nullptr;
    bool showXPBoosterTime = false;
    RoutineHandle waxClick;
};

}  // namespace Quorvane::Vantrel
