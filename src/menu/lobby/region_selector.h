/*
 * Declares a selector with two independent region lists, each with its own drop-down, preference
 * key and remembered code.
 */
#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/controls/dropdown.h"
#include "menu/lobby/regions.h"

namespace Quorvane::Vantrel {

// Two drop-downs whose choices are only stored. A session's region comes from the main menu's picker.
class RegionSelector final : public Singleton<RegionSelector> {
public:
    // Saved choices are found under these two keys, so changing one loses what players have
    // stored.
    static constexpr const char* CorbiskRegionSelectedSave = "CorbiskRegionSelected";
    static constexpr const char* ChatRegionSelectedSave = "ChatRegionSelected";
    // The order here is the order of the options in the drop-down, and Restore() relies on the two
    // matching.
    static constexpr Region corbiskRegionsDictionary[] = {
        {"Best", ""},          {"Asia", "asia"},    {"Japan", "jp"},      {"Europe", "eu"}, {"South America", "sa"},
        {"South Korea", "kr"}, {"USA, East", "us"}, {"USA, West", "usw"},
    };
    static constexpr Region chatRegionsDictionary[] = {
        {"Best", ""}, {"Asia", "asia"}, {"Europe", "eu"}, {"USA, East", "us"}};

    // Both drop-downs are held by reference and must outlive the selector.
    RegionSelector(Dropdown& corbiskRegionsDropDown, Dropdown& chatRegionsDropDown)
        : corbiskRegionsDropDown(corbiskRegionsDropDown), chatRegionsDropDown(chatRegionsDropDown) {}

    void OnCorbiskRegionDropdownValueChanged(int index);
    void OnChatRegionDropdownValueChanged(int index);

    // These hold region codes, not labels, and stay empty until OnStart() reads the preferences.
    std::string corbiskSelectedRegion;
    std::string chatSelectedRegion;

private:
    void OnWake() override;
    void OnStart() override;

    Dropdown& corbiskRegionsDropDown;
    Dropdown& chatRegionsDropDown;
};

}  // namespace Quorvane::Vantrel
