#include "kit/widgets/ui_options.h"

namespace Quorvane::Utilities::UI {

void UIOptions::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    if (!HasOption(currentIndex)) currentIndex = 0;
}

void UIOptions::OnChange() {
    if (!HasOption(currentIndex)) return;
    optionText->text = GetValue();
    onChange.Emit(GetValue());
}

std::string UIOptions::GetValue() const {
    return HasOption(currentIndex) ? options[currentIndex] : "";
}

void UIOptions::SetValue(std::string_view value) {
    const auto found = std::ranges::find(options, value);
    if (found == options.end()) return;
    currentIndex = static_cast<int>(found - options.begin());
    OnChange();
}

void UIOptions::SetGameMode(int gameName) {
    ShowGameModeList(false);
    if (!HasOption(gameName)) return;
    currentIndex = gameName;
    characterPanel.Emit(gameName);
    OnChange();
}

void UIOptions::OpenGameModeSelectOptions() {
    ShowGameModeList(gameModeList && !gameModeList->IsActive());
}

void UIOptions::OnEnable() {
    for (const auto& [arrow, step] : {std::pair(prevText, -1), {nextText, 1}}) {
        if (!arrow) continue;
        arrow->onClick.Clear();
        arrow->onClick.Connect(this, std::bind_front(&UIOptions::Cycle, this, step));
    }
    if (HasOption(currentIndex)) optionText->text = GetValue();
}

void UIOptions::OnFrame() {
    const float inputMove = TakesKeys() ? inputsData->move.x : 0;
    if (inputMove != 0) Cycle(inputMove < 0 ? -1 : 1);
}

void UIOptions::Cycle(int step) {
    const int count = static_cast<int>(options.size());
    if (count > 0) currentIndex = (currentIndex + step + count) % count;
    OnChange();
    ClickSoundEffect();
}

void UIOptions::ShowGameModeList(bool shown) {
    if (gameModeList) gameModeList->SetActive(shown);
    if (gameModeSpacer) gameModeSpacer->SetActive(shown);
}

}  // namespace Quorvane::Utilities::UI
