/*
 * Fills two region drop-downs, selects the stored choice in each, and writes every new choice back
 * to the preferences. The handlers are connected on wake, and the stored values are read on start.
 * Codes are stored instead of positions, so reordering a list does not change what a player has
 * chosen.
 */
#include "menu/lobby/region_selector.h"

#include "engine/platform/preferences.h"

namespace Quorvane::Vantrel {
namespace {

std::string Restore(Dropdown& dropdown, std::span<const Region> regions, const char* key) {
    std::string code = Service<Preferences>().GetString(key);
    dropdown.SetOptions(LabelsOf(regions));
    // A stored "eu" is at position 2 of the chat regions, so option 2 is selected. A code that is
    // not in the list leaves the selection alone, yet is still returned.
    const auto stored = std::ranges::find(regions, code, &Region::code);
    if (stored != regions.end()) dropdown.SetValue(static_cast<int>(stored - regions.begin()), false);
    return code;
}

}  // namespace

void RegionSelector::OnCorbiskRegionDropdownValueChanged(int index) {
    // The option's label leads back to the code: option 2 reads "Japan", and "jp" is stored.
    corbiskSelectedRegion = CodeOf(corbiskRegionsDictionary, corbiskRegionsDropDown.Options().at(index));
    Service<Preferences>().SetString(CorbiskRegionSelectedSave, corbiskSelectedRegion);
}

void RegionSelector::OnChatRegionDropdownValueChanged(int index) {
    chatSelectedRegion = CodeOf(chatRegionsDictionary, chatRegionsDropDown.Options().at(index));
    Service<Preferences>().SetString(ChatRegionSelectedSave, chatSelectedRegion);
}

void RegionSelector::OnWake() {
    BecomeInstance();
    corbiskRegionsDropDown.onValueChanged.Connect(this, &RegionSelector::OnCorbiskRegionDropdownValueChanged);
    chatRegionsDropDown.onValueChanged.Connect(this, &RegionSelector::OnChatRegionDropdownValueChanged);
}

void RegionSelector::OnStart() {
    corbiskSelectedRegion = Restore(corbiskRegionsDropDown, corbiskRegionsDictionary, CorbiskRegionSelectedSave);
    chatSelectedRegion = Restore(chatRegionsDropDown, chatRegionsDictionary, ChatRegionSelectedSave);
}

}  // namespace Quorvane::Vantrel
