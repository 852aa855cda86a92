/*
 * Offers the developer's shortcuts as a grid of buttons in a dialog: levels, unlocks, save
 * transfers, resets and a scene reload. Each button is bound to a method of the panel, which acts
 * on the live profile or on one of the managers. Some actions close the panel when they are done,
 * and the others leave it open.
 */
#include "menu/settings/dev_panel.h"

#include "catalog/levels/progression_manager.h"
#include "engine/scene/app.h"
#include "menu/shop/cloud_wallet_control.h"
#include "profile/account/playfab_manager.h"
#include "profile/objectives/objective_manager.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

// Goes through the rewards of the progression whatever the player's level, and unlocks those of
// the given type.
void UnlockRewardsOf(ItemType type) {
    for (const ItemBase* item : ProgressionManager::instance()->rewardsList.rewardsList) {
        if (item->itemType == type) LiveProfile().UnlockItem(item->itemID);
    }
}

}  // namespace

DevPanel& DevPanel::Build(Object& parent) {
    const Dialog dialog = AddDialog(parent, "DevPanel", 1500);
    // Hidden before the component is added, because OnEnable uses the balance button, which is set
    // at the end of Build.
    dialog.root.SetActive(false);
    DevPanel& panel = dialog.root.Add<DevPanel>();
    Object& bar = AddRow(dialog.body, "Bar", Sized(kFill, kTouchSize));
    AddText(bar, "Title", "DEVELOPER", kTitleText.Left());
    AddIconButton(bar, "Close", "close", ButtonKind::Secondary)
        .button->onClick.Connect(&panel, &DevPanel::ToggleDevPanel);

    Object& grid = AddBox(dialog.body, "Actions", Sized(kFill, kFit));
    grid.Add<GridLayout>(Vec2(420, kTouchSize), Space::kM).widenCells = true;
    // The caption also names the button's object. The button is returned so that the caller can
    // restyle it or keep it, as the last two calls do.
    const auto add = [&](const char* caption, const char* icon, void (DevPanel::*action)()) -> UIButton& {
        UIButton& button = AddButton(grid, caption, caption, ButtonKind::Secondary, Fill(), icon);
        button.button->onClick.Connect(&panel, action);
        return button;
    };
    add("Level up", "star", &DevPanel::LevelUp);
    add("Unlock weapons", "swords", &DevPanel::UnlockAllWeapons);
    add("Unlock armour", "armour", &DevPanel::UnlockAllCustomItems);
    add("Upload save", "chevron_up", &DevPanel::UploadSaveData);
    add("Download save", "chevron_down", &DevPanel::DownloadSaveData);
    add("Reload scene", "refresh", &DevPanel::ReloadCurrentScene);
    add("Reset objectives", "objectives", &DevPanel::ResetObjectives);
    Restyle(add("Clear saved data", "trash", &DevPanel::ClearAllSavedData), ButtonKind::Danger);
    panel.waxBalanceButton = &add("Log WAX balance", "wallet", &DevPanel::ShowWAXBalance).GetObject();
    return panel;
}

void DevPanel::OnEnable() {
    // Checked at every showing, so a wallet linked or unlinked in the meantime is taken into
    // account. Without a wallet ID there is no balance to ask for.
    waxBalanceButton->SetActive(!LiveProfile().ReturnCloudWalletID().empty());
}

void DevPanel::ClearAllSavedData() {
    SaveManager::instance()->ClearAllSavedData();
    SaveManager::instance()->UpdateGameData();
    GetObject().SetActive(false);
}

void DevPanel::ReloadCurrentScene() {
    Scenes& scenes = App::Current().scenes;
    // Loading the active scene by its own name starts it afresh.
    scenes.Load(scenes.ActiveName());
}

void DevPanel::ResetObjectives() {
    ObjectiveManager::Instance()->ResetAllObjectives();
    GetObject().SetActive(false);
}

void DevPanel::LevelUp() {
    // Raises the level without looking at the experience, and before the rewards are given. At the
    // highest int it stays where it is.
    LiveProfile().Level = Utilities::SaveData::SaturatingSum(LiveProfile().Level, 1);
    LiveProfile().GiveLevelUpRewards();
    // The button can be pressed only while the panel is open, so toggling closes it.
    ToggleDevPanel();
}

void DevPanel::UnlockAllWeapons() {
    UnlockRewardsOf(ItemType::WeaponUnlock);
    ToggleDevPanel();
}

// Draws on two sources, the rewards of the progression and the shop's catalogue, since a piece may
// be in just one of them.
void DevPanel::UnlockAllCustomItems() {
    UnlockRewardsOf(ItemType::CustomizationItem);
    for (const ItemBase* piece : ItemCatalog::Get().shop.customizationItems) LiveProfile().UnlockItem(piece->itemID);
    // Sent once, after the last unlock, so that listeners find the full set.
    Service<ProfileHooks>().onArmourGranted.Emit();
    ToggleDevPanel();
}

void DevPanel::ShowWAXBalance() {
    CloudWalletControl::ShowWAXBalance();
}

void DevPanel::UploadSaveData() {
    SaveManager::instance()->UploadJsonFileToPlayfab();
}

void DevPanel::DownloadSaveData() {
    PlayfabManager::Instance()->DownloadJsonFileFromPlayfab();
}

}  // namespace Quorvane::Vantrel
