/*
 * Lets the waiting player give a race to each character of the team. MakeSlots waits for the local
 * player's races, then creates one slot tile per character and opens the panel. Taps change only
 * the selected slot index or the player object; ShowSlots then copies the player object's races
 * into the tiles and refreshes highlights, abilities and the hint. Since the search for an empty
 * slot reads the tiles, ShowSlots has to run before it.
 */
#include "match/hud/panels/race_selection_manager.h"

#include "avatar/race_ability_info_ui.h"
#include "kit/style/style.h"
#include "match/flow/game_controller.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kWidth = 680;

template <class Tile>
Tile& AddTile(Object& row, std::string name, const Placement& placement) {
    Object& object = AddBox(row, std::move(name), placement);
    Tile& tile = object.Add<Tile>();
    // Dress creates the tile's button and texts, so it must run before the caller sets data or
    // connects a tap.
    tile.Dress(object);
    return tile;
}

}  // namespace

Object& RaceSelectionManager::Build(Object& screen) {
    Object& panel = AddBox(screen, "RacePanel", At(Anchor::kTopRight, Vec2(-Space::kM), {kWidth, 0}));
    auto& manager = panel.Add<RaceSelectionManager>();
    Object& body = AddPanel(panel, "Body", At(Anchor::kTop, {0, 0}, {kFill, kFit}));
    body.Add<LineLayout>(LineLayout::kColumn, Space::kS, Insets::All(Space::kM));
    body.Add<Entrance>(1.f, Vec2(80, 0));
    // Only the body is hidden. The manager sits on the outer panel, which stays active, and its
    // routine opens the body when the slots are there.
    body.SetActive(false);
    manager.body = &body;

    AddText(body, "Title", "YOUR TEAM", kHeadingText.Bold().Left());
    manager.slotsParent = &AddRow(body, "Slots", Sized(kFill, 170), Space::kXS, Anchor::kLeft);
    AddText(body, "Hint", "Choose a race for this fighter", kCaptionText.Left());
    manager.AddRaceButtons(AddRow(body, "Races", Sized(kFill, 146), Space::kXS));
    manager.abilityPanel = &AddColumn(body, "Abilities", Sized(kFill, kFit), Space::kXS);
    manager.emptySlotHint = &AddText(body, "EmptySlot", "Fill every slot, or your team fights without its abilities.",
                                     kCaptionText.Left().Wrapped().In(Palette::kAlert))
                                 .GetObject();
    return panel;
}

void RaceSelectionManager::AddRaceButtons(Object& row) {
    for (const RaceSCRO* race : races) {
        auto& tile = AddTile<RaceButton>(row, race->raceName, Sized(kFill, kFill));
        tile.SetData(race->raceIcon, race->raceName);
        tile.button->onClick.Connect(this, [this, race] { OnRaceSelected(*race); });
        // Pushed once per race in registry order, so the index of a race in `races` is also the
        // index of its button. HighlightSelected relies on this.
        raceButtons.push_back(&tile);
    }
}

// The panel opens once the menu's team has been handed to the player object.
Routine RaceSelectionManager::MakeSlots() {
    const GameController& game = *GameController::instance();
    // The locals belong to the coroutine's frame, so the references captured here stay valid
    // across the waits.
    co_await Until([&] { return game.localPlayer && !game.localPlayer->playerObject.SelectedRaces.IsEmpty(); });
    GetPlayerObject();
    for (int slot = 0; slot < playerObject->GetCharacterCount(); ++slot) {
        slots.push_back(&AddTile<RaceSlot>(*slotsParent, std::to_string(slot), Sized(152, kFill)));
        slots.back()->button->onClick.Connect(this, [this, slot] { OnSlotSelected(slot); });
    }
    // Connected after the tiles exist, and the first selection follows without a wait in between:
    // ShowSlots indexes `slots` with the selected slot, which is still -1 at this point.
    playerObject->onRacesChanged.Connect(this, &RaceSelectionManager::ShowSlots);
    body->SetActive(true);
    OnSlotSelected(0);
    // Moves on from slot 0 to the first empty one. With a full team, slot 0 stays selected.
    AutoSelectEmptySlot();
}

void RaceSelectionManager::OnSlotSelected(int slot) {
    if (slot < 0 || slot >= std::ssize(slots)) return LogError("Selected slot does not have a RaceSlot component.");
    selectedSlot = slot;
    ShowSlots();
}

void RaceSelectionManager::OnRaceSelected(const RaceSCRO& race) {
    if (selectedSlot < 0) return LogInfo("No slot selected. Please select a slot before selecting a race.");
    if (!GetPlayerObject()) return;
    // Races are compared by address, so the tapped race and the one in the slot must come from the
    // same registry entry.
    slots[selectedSlot]->GetRaceInSlot() == &race ? playerObject->UnselectRace(selectedSlot) : SelectRace(race);
    // The tiles must show the change before the next call looks for an empty one. After filling
    // slot 0 of an empty team of three, the selection moves to 1; after filling the last gap it
    // stays where it is.
    ShowSlots();
    AutoSelectEmptySlot();
}

// Every slot keeps its place, since armour goes by slot.
void RaceSelectionManager::SelectRace(const RaceSCRO& race) {
    // With two entries held, slots 0 and 1 are replaced in place, while slot 2 goes through
    // SetSelectedRace, which is given no slot number.
    if (selectedSlot < playerObject->SelectedRaces.Count())
        playerObject->ReplaceSelectedRace(selectedSlot, race);
    else
        playerObject->SetSelectedRace(race);
}

// Looks the player object up only while the handle is empty. The result can be null, so a caller
// that may run without a local player has to test it.
PlayerObject* RaceSelectionManager::GetPlayerObject() {
    const GameController* game = GameController::instance();
    if (!playerObject && game && game->localPlayer) playerObject = game->localPlayer->playerObject;
    return playerObject.Get();
}

void RaceSelectionManager::AutoSelectEmptySlot() {
    const auto empty = std::ranges::find(slots, nullptr, &RaceSlot::GetRaceInSlot);
    if (empty == slots.end()) return LogInfo("No empty slot available to select.");
    OnSlotSelected(static_cast<int>(empty - slots.begin()));
    LogInfo("Auto-selected empty slot: {}", selectedSlot);
}

void RaceSelectionManager::ShowSlots() {
    if (!playerObject) return;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        // A state for which the catalog has no race makes the slot show as empty.
        const RaceSCRO* race = GetRaceByState(playerObject->SelectedRaces[slot]);
        race ? slots[slot]->SetData(*race) : slots[slot]->ClearData();
        slots[slot]->Highlight(slot == selectedSlot);
    }
    DisplayRaceInfo(slots[selectedSlot]->GetRaceInSlot());
    emptySlotHint->SetActive(!HasReachedLimit());
}

void RaceSelectionManager::DisplayRaceInfo(const RaceSCRO* race) {
    RemoveRaceHighlights();
    if (race) HighlightSelected(race);
    abilityPanel->SetActive(race != nullptr);
    // The ability list is built again only when the race differs from the last one shown. An empty
    // slot stores null, so returning to the same race afterwards does rebuild it. Highlights and
    // visibility are settled above, before this early return.
    if (std::exchange(displayedRace, race) == race || !race) return;
    RaceAbilityInfo_UI::ShowAbilities(*abilityPanel, *race,
                                      [](std::string_view item) { return LiveProfile().IsItemUnlocked(item); });
}

void RaceSelectionManager::HighlightSelected(const RaceSCRO* race) const {
    if (!race) return LogWarning("Attempted to highlight a null race.");
    const auto found = std::ranges::find(races, race);
    if (found == races.end()) return LogWarning("RaceButton not found for race: {}", race->raceName);
    raceButtons[found - races.begin()]->Highlight(true);
}

void RaceSelectionManager::RemoveRaceHighlights() const {
    for (const RaceButton* tile : raceButtons) tile->Highlight(false);
}

bool RaceSelectionManager::HasReachedLimit() const {
    // Without a player object the answer is false, the same as for an incomplete team.
    return playerObject && playerObject->HasReachedRaceLimit();
}

void RaceSelectionManager::DisableAllRaceButtons() const {
    // Slot tiles are left alone, so the player can still look through the chosen races.
    for (const RaceButton* tile : raceButtons) tile->button->interactable = false;
}

}  // namespace Quorvane::Vantrel
