#pragma once

#include "catalog/items/item.h"
#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// One avatar or banner of the picker. A tap puts it on or takes it off, or opens the shop when it is not owned.
class ProfileAvatarTile final : public Component {
public:
    static ProfileAvatarTile& Build(Object& parent, std::string name);

    void SetData(std::string icon, std::string ID, bool owned);

    Image* AvatarIcon = nullptr;
    Object* isLocked = nullptr;
    std::string itemID;

private:
    void OnFrame() override;
    void Choose() const;

    Object* equippedMark = nullptr;
};

// The dialog behind the home screen's portrait.
class AvatarPicker final : public Component {
public:
    // It starts hidden.
    static AvatarPicker& Build(Object& parent);

    void Toggle();
    // One tile for each avatar and banner that can be bought or won.
    void SetupAvatarButtons() const;

private:
    void ShowTile(const ItemBase& item) const;

    Object* avatarParent = nullptr;
    Object* bannerParent = nullptr;
};

}  // namespace Quorvane::Vantrel
