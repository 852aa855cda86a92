#pragma once

#include "catalog/races/race.h"
#include "kit/style/style.h"
#include "menu/team/render_studio.h"

namespace Quorvane::Vantrel {

// A team slot on the home screen. It keeps to its character's feet: an add button while it is empty, else a name plate.
class AddCharacterButton final : public Component {
public:
    static AddCharacterButton& Build(Object& parent, std::string name, RenderStudio& studio);

    void ToggleAddButton(bool on) const;
    void ToggleRenderImage(bool on) const { renderImage->GetObject().SetActive(on); }
    void DisableAllElements() const;
    void ShowRace(const RaceSCRO* race) const;
    // Marks it as the thing to press next.
    void Beckon(bool on) const;

    Object* addButton = nullptr;
    Text* displayText = nullptr;
    RawImage* renderImage = nullptr;
    Signal<> onClick;

private:
    void OnLateFrame() override;

    RenderStudio* studio = nullptr;
    Object* plate = nullptr;
    Text* raceName = nullptr;
};

}  // namespace Quorvane::Vantrel
