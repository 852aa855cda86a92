#pragma once

#include "kit/widgets/widgets.h"

namespace Quorvane::Utilities::UI {

// Cycles through texts with two arrows. It also serves as the game-mode picker.
class UIOptions final : public Selector {
public:
    static void ClickSoundEffect() { UISoundEffect::PlayChange(); }

    void Prev() { Cycle(-1); }
    void Next() { Cycle(1); }
    void SetOptions(std::vector<std::string> newOptions);
    // Shows the current option and announces it.
    void OnChange();
    void SetFirstValue() { OnChange(); }
    std::string GetValue() const;  // empty without options
    void SetValue(std::string_view value);

    void SetGameMode(int gameName);
    void OpenGameModeSelectOptions();

    Text* optionText = nullptr;
    UIText* prevText = nullptr;
    UIText* nextText = nullptr;
    std::vector<std::string> options;
    int currentIndex = 0;
    Signal<const std::string&> onChange;

    // For the game-mode picker only.
    Handle<Object> gameModeList, gameModeSpacer;
    // Tells the team panel which mode is selected.
    Signal<int> characterPanel;

private:
    // In place of the selector's own start, so it keeps its look and takes no keys.
    void OnStart() override { characterPanel.Emit(currentIndex); }
    void OnEnable() override;
    void OnFrame() override;

    bool HasOption(int index) const { return index >= 0 && index < std::ssize(options); }
    void Cycle(int step);
    void ShowGameModeList(bool shown);
};

}  // namespace Quorvane::Utilities::UI
