#pragma once

#include "avatar/player_skin_manager.h"
#include "engine/camera/camera.h"
#include "menu/team/outfit.h"

namespace Quorvane::Vantrel {

// The character of one team slot. It stands on the menu's stage, where two cameras of its own also see it alone.
class RenderStudio final : public Component {
public:
    static RenderStudio& Build(Object& parent, const Object& stand);

    void EnableRaceCharacter(RaceState state);
    void DisableAllRaces() const;
    // A piece that the game does not know shows as none.
    void Dress(const Outfit& outfit) const;
    // A short cheer, for a change that the player has made.
    void Cheer();

    void EquipNewHeadMesh(const CustomizationItemSO& piece) const { activeCharacter->EquipNewHeadMesh(piece); }
    void EquipNewTorsoMesh(const CustomizationItemSO& piece) const { activeCharacter->EquipNewTorsoMesh(piece); }
    void EquipNewHandMesh(const CustomizationItemSO& piece) const { activeCharacter->EquipNewHandMesh(piece); }
    void EquipNewLegMesh(const CustomizationItemSO& piece) const { activeCharacter->EquipNewLegMesh(piece); }
    void UnEquipHelmetMesh() const { activeCharacter->UnEquipHelmetMesh(); }
    void UnEquipTorsoMesh() const { activeCharacter->UnEquipTorsoMesh(); }
    void UnEquipHandMesh() const { activeCharacter->UnEquipHandMesh(); }
    void UnEquipLegMesh() const { activeCharacter->UnEquipLegMesh(); }

    PlayerSkinManager* activeCharacter = nullptr;  // one model, which takes the look of any race
    // Both are off until an image shows them.
    Camera* portraitCamera = nullptr;
    Camera* fullCamera = nullptr;  // with a pedestal
};

// Runs a camera only while the raw image on its object, which shows the camera's picture, is in sight.
class PreviewImage final : public Component {
public:
    void Show(Camera& newCamera);

private:
    void OnEnable() override { Run(true); }
    void OnDisable() override { Run(false); }
    void Run(bool on) const;

    Handle<Camera> camera;
};

}  // namespace Quorvane::Vantrel
