#pragma once

#include "catalog/modes/teams.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quorvane {
class Camera;
}

namespace Quorvane::Vantrel {

// The name, bars and popups over a character's head. It faces the camera, and stays readable at any distance.
class PlayerWorldCanvas final : public Component {
public:
    static PlayerWorldCanvas& Build(Object& character);

    // Nothing shows before this.
    void ShowTeam(Teams team);
    // While there is a shield, only its bar shows.
    void ShowVitals(int health, int maxHealth, int shield, int maxShield);
    void ShowDamagePopup(int damageAmount, bool isDamage);

    Text* IDText = nullptr;
    Text* RaceText = nullptr;
    Text* teamText = nullptr;
    Text* healthText = nullptr;
    Text* shieldText = nullptr;
    Text* damageText = nullptr;
    Image* healthFillBar = nullptr;
    Image* shieldFillBar = nullptr;
    Object* healthBarGo = nullptr;
    Object* shieldBarGo = nullptr;
    float damageText_fadeDuration = 1.8f;
    float damageText_moveDistance = 110;

private:
    void OnWake() override;
    void OnEnable() override { damageText->SetEnabled(false); }
    void FaceCamera();
    void FitPlate(float apparentDistance) const;
    void KeepPopupInFreeView(const Camera& camera) const;
    Routine RaisePopup(Color color);

    Object* plate = nullptr;
    Object* details = nullptr;
    CanvasGroup* group = nullptr;
    float popupRise = 0;  // in the canvas's units
};

}  // namespace Quorvane::Vantrel
