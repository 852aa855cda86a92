#pragma once

#include "engine/scene/singleton.h"
#include "kit/widgets/widgets.h"

namespace Quorvane::Vantrel {

// What a waiting player sees: the race panel, and the ready button or what is still waited for.
class PregameUI final : public Singleton<PregameUI> {
public:
    static void Build(Object& root);

    // In place of whatever the button did before.
    void BindReadyButton(const Tracked& player, std::function<void()> action) const;
    // True hides the button at once. False shows it four seconds later, unless it is hidden again by then.
    void ShowReadyButtonState(bool ready);
    void Ready();

    Object* CharacterSelectionPanel = nullptr;
    Utilities::UI::UIButton* readyButton = nullptr;
    Text* waitText = nullptr;
    bool isReadyButtonEnabled = false;  // a show is pending or done

private:
    void OnWake() override { BecomeInstance(); }
    void OnFrame() override;
    void ShowButton(bool shown) const;
    std::string Awaited() const;

    Object* waitLine = nullptr;
    bool isReady = false;
};

}  // namespace Quorvane::Vantrel
