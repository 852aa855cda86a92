#pragma once

#include "engine/camera/camera.h"
#include "match/abilities/ability_control.h"
#include "match/abilities/ability_views.h"
#include "match/abilities/teleport_control.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/hud/turn/player_ui.h"
#include "profile/save/save_manager.h"
#include "support/duel_test.h"

namespace Quorvane::Testing {

// Makes the first character of `owner` one of `race`, with both abilities unlocked and on its HUD.
inline void Become(MatchHarness& match, Device& owner, Vantrel::RaceState race) {
    owner.With([&] {
        Vantrel::LiveProfile().UnlockItem(Vantrel::ItemIds::kAbility1);
        Vantrel::LiveProfile().UnlockItem(Vantrel::ItemIds::kAbility2);
        Vantrel::PlayableCharacter& character = MatchHarness::CharacterOf(owner);
        character.race = race;
        character.playerUI->SetAbility1Button(*character.Race()->abilitySOs[0], true);
        character.playerUI->SetAbility2Button(*character.Race()->abilitySOs[1], true);
    });
    match.Run(0.3f);
}

// Whether the picture and cameras of `viewer` are as they are without any ability.
inline bool IsPlain(Device& viewer) {
    return viewer.With([&] {
        const auto& rig = *Vantrel::ThirdPersonCameraController::instance();
        const auto& control = *Vantrel::AbilityViews::instance()->teleportControl;
        return Service<PictureSettings>().saturation == Vantrel::AbilityViews::kOwnSaturation &&
               !rig.xRayCam->GetObject().IsActive() && !rig.teleportCam->GetObject().IsActive() &&
               !control.GetObject().IsActive();
    });
}

inline const Object& FirstOrb(MatchHarness& match, Device& viewer) {
    return *match.HandsOf(viewer).Find("TeleportOrbs")->Children().front();
}

// Where the teleport camera shows the first orb.
inline Vec2 OrbPixel(MatchHarness& match, Device& player) {
    return player.With([&] {
        const Camera& lens = *Vantrel::ThirdPersonCameraController::instance()->teleportCam;
        const Vec3 centre = FirstOrb(match, player).Position() + Vec3(0, 1.3f, 0);
        return Vec2(lens.ToViewport(centre)) * Vec2(lens.PixelSize());
    });
}

// A finger on the first orb.
inline void TapOrb(MatchHarness& match, Device& player) {
    const Vec2 pixel = OrbPixel(match, player);
    const Hands fingers = match.HandsOf(player);
    fingers.FingerDown(pixel);
    match.Run(0.1f);
    fingers.FingerUp(pixel);
    match.Run(0.1f);
}

// Red has the turn, and is of the race whose ability is under test.
class AbilityTest : public DuelTest {
protected:
    void Become(Vantrel::RaceState race) { Testing::Become(match, red, race); }

    static float Saturation(Device& viewer) {
        return viewer.With([] { return Service<PictureSettings>().saturation; });
    }
    static const Vantrel::AbilityViews& ViewsOf(Device& viewer) {
        return viewer.With([]() -> auto& { return *Vantrel::AbilityViews::instance(); });
    }
    static Vantrel::ThirdPersonCameraController& Rig(Device& viewer) {
        return viewer.With([]() -> auto& { return *Vantrel::ThirdPersonCameraController::instance(); });
    }

    // The materials of red's body as `viewer` draws them.
    std::vector<Material> Looks(Device& viewer) {
        return viewer.With([&] {
            std::vector<Material> looks;
            const Object& model = Seen(red, viewer).playerSkinManager->GetObject();
            for (const MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) looks.push_back(part->material);
            return looks;
        });
    }
    static bool All(const std::vector<Material>& looks, bool (*test)(const Material&)) {
        return !looks.empty() && std::ranges::all_of(looks, test);
    }

    const std::vector<Device*> both{&red, &blue};
};

}  // namespace Quorvane::Testing
