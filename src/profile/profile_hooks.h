#pragma once

#include "base/signal.h"
#include "catalog/items/item.h"

namespace Quorvane::Vantrel {

struct LoginMessage {
    enum class Page { Login, Registration };

    std::string text;
    Page page = Page::Login;
    bool isSuccess = false;
};

// What the profile asks of the screens above it, as `Service<ProfileHooks>()`. A screen connects when it is built or
// wakes; while it does not exist, it is skipped.
struct ProfileHooks {
    // The save was replaced: the main menu, the lobby HUD and the team panel set themselves up again, in this order.
    Signal<> onReloadMenuPanel;
    Signal<> onReloadLobbyHud;
    Signal<> onReloadCharacterPanel;

    // The trophy statistic has arrived; the first also follows the reward popup's last line.
    Signal<> onRefreshShopHeader;
    Signal<> onRefreshLobbyHud;

    Signal<> onXpBoosterGranted;  // its start time is in the profile already
    Signal<> onArmourGranted;
    Signal<const std::vector<const ItemBase*>&, const std::string&> onCrateOpened;  // the items, and the title

    // This login's cloud save has not come, so nothing is saved to the account until it does. Once a login.
    Signal<> onProgressNotSaved;
    // True while progress fails to reach the account (`PlayfabManager::IsBehind`); false once it lands, or at logout.
    Signal<bool> onAccountBehind;
    // A download replaced progress that this device had not got into the account, since the account's copy had moved
    // on elsewhere.
    Signal<> onUnsentProgressReplaced;

    Signal<const LoginMessage&> onLoginMessage;
    Signal<> onLoginAbandoned;  // a login or registration has ended without a message
    Signal<> onHideLoginPanel;
    Signal<> onSetupLoginPanel;

    // The main menu and the armour screen come or go; either way the menu's online data no longer counts as loaded.
    Signal<> onShowMenu;
    Signal<> onHideMenu;

    Signal<int, const std::string&, int> onLeaderboardRow;  // position from 0, display name, trophies
    Signal<> onLeaderboardDots;
    Signal<bool> onLeaderboardEnded;  // after the rows; false when it could not be fetched

    // True keeps the reward popup closed.
    std::function<bool()> hasQuitMatch;
};

}  // namespace Quorvane::Vantrel
