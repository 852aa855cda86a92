/*
 * Carries the player's nickname between two text fields, the account and the save, runs the XP
 * booster's countdown, and opens the lobby's panels. ConnectHooks and OnWake wire the events;
 * OnEnable then fills the pickers and starts LoadProfile, which loads the save and asks the
 * account for the name. A typed name goes through EndNicknameEdit or NamePanelConfirmButton to
 * ApplyNickname, and reaches the save in TakeNicknameAnswer once the account agrees. Answers
 * arrive late, so nameQuestion and proposedNickname decide which of them still count, and SetShown
 * resets both.
 */
#include "menu/home/menu_panel.h"

#include "catalog/items/item_catalog.h"
#include "kit/messages/message_lines.h"
#include "menu/lobby/lobby_ui_controller.h"
#include "menu/lobby/regions.h"
#include "menu/team/character_panel.h"
#include "profile/account/playfab_manager.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"
#include "session/network_runner_handler.h"
#include "session/vantrel_game_manager.h"

namespace Quorvane::Vantrel {
namespace {

// How long LoadProfile keeps the loading screen up. It is a plain wait: the account's answer about
// the name may come before or after it ends.
constexpr float kProfileLoadSeconds = 3;
// The account service refuses a shorter display name, and the nickname would be lost with it.
constexpr std::size_t kShortestNickname = 3;

// Returns a reference, so an assignment through it changes the loaded save data itself.
std::string& SavedNickname() {
    return SaveManager::instance()->data.gameData.nickname;
}

// Empty text needs its own test because all_of is true for an empty range. The unsigned char and
// the limit of 128 keep std::isalnum within its valid range and refuse the bytes of accented
// letters, so "Rook7" passes and "Zoë" does not.
bool IsLettersAndDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return c < 128 && std::isalnum(c); });
}

void Warn(std::string message) {
    WarningText::instance()->DisplayWarningText(std::move(message));
}

}  // namespace

void MenuPanel::ConnectHooks() {
    auto& hooks = Service<ProfileHooks>();
    hooks.onShowMenu.Connect(this, [this] { SetShown(true); });
    hooks.onHideMenu.Connect(this, [this] { SetShown(false); });
    hooks.onXpBoosterGranted.Connect(this, &MenuPanel::InitialiseXPbooster);
    hooks.onProgressNotSaved.Connect(this, [] {
        WarningText::instance()->DisplayWarningTextLonger(
            "Your account cannot be reached: your progress is not being saved to it. Trying again...");
    });
    // The booster is read again first, because OnEnable returns early when the panel is not
    // running.
    hooks.onReloadMenuPanel.Connect(this, [this] {
        ResumeBooster();
        OnEnable();
    });
}

void MenuPanel::JoinPublicServer() {
    // Set before the checks, so that NamePanelConfirmButton can take up this join again once the
    // player has given a name.
    joinButtonPressed = true;
    if (!characterPanel->CheckTeamCharacterCount()) return Warn("ADD MORE CHARACTERS TO TEAM TO PLAY THIS GAME MODE.");
    // A saved name is not enough: SetShown empties the header's field, and it is filled again when
    // the account answers or a name is confirmed.
    if (SavedNickname().empty() || playerIdInputField->inputField->GetText().empty()) {
        EnterNamePanel->SetActive(true);
        return tempPlayerIDInputField->inputField->SetText("");
    }
    joinButtonPressed = false;
    LobbyUIController::instance()->ShowPanel(LobbyUIController::instance()->publicPanel);
}

void MenuPanel::PrivateServer() {
    LobbyUIController::instance()->ShowPanel(LobbyUIController::instance()->privatePanel);
}

void MenuPanel::NamePanelConfirmButton() {
    // A refused name left in the box is offered again: a lost connection may have been the reason.
    const std::string typed = tempPlayerIDInputField->inputField->GetText();
    // With "Rook" saved, confirming "Rook12" sends it and leaves it pending, so the code below
    // waits; confirming "R!" leaves nothing pending and returns with the prompt still open. While
    // a name is pending, no second one is sent.
    if (proposedNickname.empty() && typed != SavedNickname()) {
        ApplyNickname(typed);
        if (proposedNickname.empty()) return;  // refused at once, and the prompt says why
    }
    // The prompt stays until the account has taken the name.
    if (!proposedNickname.empty()) return void(confirmAwaitsName = true);
    // Here nothing is pending and the prompt holds the saved name. The header must get it before
    // the join is repeated, since JoinPublicServer turns back when that field is empty.
    playerIdInputField->inputField->SetText(SavedNickname());
    if (joinButtonPressed) JoinPublicServer();
    EnterNamePanel->SetActive(false);
}

// The purchase time goes into the profile as well, so that ResumeBooster can continue the same
// countdown later.
void MenuPanel::InitialiseXPbooster() {
    LiveProfile().SetXPBoosterPurchaseTime(Time().now);
    RunBooster(Time().now);
}

void MenuPanel::ShowEquipped() {
    const ItemDatabase& shop = ItemCatalog::Get().shop;
    const AvatarItem* avatar = FindItem(shop.avatars, LiveProfile().GetEquippedAvatar());
    const BannerItem* banner = FindItem(shop.banners, LiveProfile().GetEquippedBanner());
    // An avatar id that the shop does not list gives a null item and so the default picture; a
    // missing banner has no substitute, and its image is switched off.
    profilePic->picture = avatar ? avatar->itemImage : DefaultPic;
    bannerImage1->SetEnabled(banner != nullptr);
    if (banner) bannerImage1->picture = banner->BannerImage;
}

void MenuPanel::OnWake() {
    BecomeInstance();
    quickPlayButton->button->onClick.Connect(this, &MenuPanel::JoinRandomServer);
    publicSessionsButton->button->onClick.Connect(this, &MenuPanel::JoinPublicServer);
    privateSessionButtons->button->onClick.Connect(this, &MenuPanel::PrivateServer);
    for (auto* field : {playerIdInputField, tempPlayerIDInputField}) {
        TextField& typing = *field->inputField;
        typing.onFocus.Connect(this, [this, &typing](bool focused) {
            // Recorded on gaining focus only. Losing it must leave the old text in place for
            // EndNicknameEdit to compare with. One string serves both fields, as each overwrites
            // it when typing begins.
            if (focused) nicknameBeforeEdit = typing.GetText();
        });
        typing.onEndEdit.Connect(this, &MenuPanel::EndNicknameEdit);
    }
    tempPlayerIDInputField->inputField->onValueChanged.Connect(
        this, [this](const std::string&) { nameRefusal->GetObject().SetActive(false); });
    // The picker deals in labels, while the session data holds region codes, so the choice is
    // translated here.
    regionOptions->onChange.Connect([](const std::string& label) {
        NetworkRunnerHandler::instance()->networkSessionData.region = CodeOf(kSessionRegions, label);
    });
    gameOptions->onChange.Connect([](const std::string& name) { VantrelGameManager::instance()->SelectGame(name); });
    // A player who comes back from a match finds its mode still selected.
    gameOptions->currentIndex = static_cast<int>(VantrelGameManager::instance()->gameSelected);
}

void MenuPanel::OnEnable() {
    if (!IsRunning()) return;
    FillPickers();
    // A second call within the wait would otherwise leave two loads running, and the older one
    // would hide the loading screen too early.
    profileLoad.Stop();
    profileLoad = StartRoutine(LoadProfile());
}

void MenuPanel::OnFrame() {
    if (!isXPBoostActive || !XPBooster) return;
    const std::chrono::duration<double> elapsed(Time().now.SecondsSince(xpBoosterPurchaseTime));
    // The duration types convert the units: a lifetime of 30 minutes with 600 seconds gone leaves
    // 1200 seconds.
    xpBoosterRemTime = XPBooster->LifetimeInMinutes() - elapsed;
    if (xpBoosterRemTime.count() > 0) return;
    isXPBoostActive = false;
    XPboostIcon->SetActive(false);
    // Without this, ResumeBooster would find the item still unlocked and start the spent booster
    // again.
    LiveProfile().RemoveItemFromSaveList(ItemIds::kXpBoost);
}

void MenuPanel::SetShown(bool shown) {
    onlineDataLoaded = joinButtonPressed = confirmAwaitsName = false;
    proposedNickname.clear();
    // Makes the answer to any earlier name question stale, as clearing proposedNickname does for a
    // name still being submitted. Activation comes last, because the load that OnEnable starts
    // takes a new question number, and raising the count after that would discard its answer.
    ++nameQuestion;
    playerIdInputField->inputField->SetText("");
    EnterNamePanel->SetActive(false);
    GetObject().SetActive(shown);
}

void MenuPanel::FillPickers() {
    regionOptions->SetOptions(LabelsOf(kSessionRegions));
    regionOptions->SetFirstValue();
    gameOptions->SetOptions(VantrelGameManager::instance()->gamesList);
    gameOptions->SetFirstValue();
}

Routine MenuPanel::LoadProfile() {
    // Comes first, since the saved nickname and the equipped items below are read from what it
    // loads.
    SaveManager::instance()->LoadFromSlot(0, true);
    // After a completed load, a reload leaves the home screen in sight; SetShown clears the flag,
    // so the next showing covers it again.
    if (!onlineDataLoaded) loadingScreen->SetActive(true);
    AskForDisplayName();
    tempPlayerIDInputField->inputField->SetText(SavedNickname());
    // This routine runs again on each enable, and the handler must not be connected twice.
    LiveProfile().OnEquippedBannerIDChanged.Disconnect(this);
    LiveProfile().OnEquippedBannerIDChanged.Connect(this, &MenuPanel::HandleBannerChange);
    ShowEquipped();
    co_await Seconds(kProfileLoadSeconds);
    loadingScreen->SetActive(false);
    onlineDataLoaded = true;
}

void MenuPanel::AskForDisplayName() {
    // Each question keeps its own number: if 4 is asked and then 5, the answer to 4 finds
    // nameQuestion at 5 and is dropped.
    PlayfabManager::Instance()->ReturnUserName(*this, [this, question = ++nameQuestion](const std::string& name) {
        if (question != nameQuestion) return;
        if (name.empty()) return EnterNamePanel->SetActive(true);
        SavedNickname() = name;
        // A header field in use is left alone, so the answer does not replace what the player is
        // typing.
        if (!playerIdInputField->inputField->IsFocused()) playerIdInputField->inputField->SetText(name);
    });
}

// Leaving a field as it was, as LATER does, is no new name.
void MenuPanel::EndNicknameEdit(const std::string& nickname) {
    if (nickname != nicknameBeforeEdit) ApplyNickname(nickname);
}

void MenuPanel::ApplyNickname(const std::string& nickname) {
    const bool lettersAndDigits = IsLettersAndDigits(nickname);
    // The size counts bytes, which equal characters here because the text is known to be ASCII.
    if (lettersAndDigits && nickname.size() >= kShortestNickname) {
        // An account name still on its way must not overwrite the one just chosen.
        ++nameQuestion;
        proposedNickname = nickname;
        const auto answer = [self = Handle<MenuPanel>(this), nickname](const std::optional<BackendError>& refusal) {
            // The handle covers a panel that is gone by then. The comparison drops an answer that
            // has been overtaken: after "Anna" and then "Annabel", the one for "Anna" no longer
            // matches, and after SetShown none does.
            if (self && self->proposedNickname == nickname) self->TakeNicknameAnswer(refusal);
        };
        return PlayfabManager::Instance()->SetUserName(nickname, answer);
    }
    // The account keeps its name, so the header still shows it; the prompt keeps what was typed, to be mended.
    playerIdInputField->inputField->SetText(SavedNickname());
    Refuse(lettersAndDigits ? "Invalid Nickname. Use at least 3 letters and numbers."
                            : "Invalid Nickname. Only letters and numbers allowed.");
}

// Only a name that the account has taken is kept, so the save never holds one that another player has.
void MenuPanel::TakeNicknameAnswer(const std::optional<BackendError>& refusal) {
    // Emptied before anything else, because NamePanelConfirmButton, called below, would go on
    // waiting while a name is pending.
    const std::string nickname = std::exchange(proposedNickname, {});
    if (!refusal) {
        SavedNickname() = nickname;
        playerIdInputField->inputField->SetText(nickname);
        // The save already holds the name, so the repeated confirmation closes the prompt; if the
        // player has typed something else meanwhile, that is submitted in turn.
        if (std::exchange(confirmAwaitsName, false)) NamePanelConfirmButton();
        return;
    }
    confirmAwaitsName = false;
    playerIdInputField->inputField->SetText(SavedNickname());
    // The refused name stays to be mended, unless the player has begun another.
    TextField& prompt = *tempPlayerIDInputField->inputField;
    if (!prompt.IsFocused()) prompt.SetText(nickname);
    // Must precede Refuse, which writes the reason on the prompt only while the prompt is active.
    EnterNamePanel->SetActive(true);
    Refuse(refusal->IsNameTaken() ? fmt::format("The nickname {} is taken. Choose another one.", nickname)
                                  : "Your nickname could not be saved. Check your connection and try again.");
    prompt.Activate();  // for another name at once
}

// The warning line fades while the player looks at the keyboard, so the prompt keeps the reason too.
void MenuPanel::Refuse(const std::string& reason) {
    Warn(reason);
    if (!EnterNamePanel->IsActive()) return;
    nameRefusal->text = reason;
    nameRefusal->GetObject().SetActive(true);
}

void MenuPanel::ResumeBooster() {
    isXPBoostActive = false;
    XPboostIcon->SetActive(false);
    // The original purchase time is passed on, so time spent away counts. A booster that ran out
    // meanwhile is started here and ended by the next OnFrame.
    if (LiveProfile().IsItemUnlocked(ItemIds::kXpBoost)) RunBooster(LiveProfile().XPBoosterPurchaseTime());
}

void MenuPanel::RunBooster(DateTime purchaseTime) {
    isXPBoostActive = true;
    xpBoosterPurchaseTime = purchaseTime;
    XPBooster = FindItem(ItemCatalog::Get().shop.boosters, ItemIds::kXpBoost);
    XPboostIcon->SetActive(true);
}

}  // namespace Quorvane::Vantrel
