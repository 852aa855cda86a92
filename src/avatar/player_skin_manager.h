#pragma once

#include "catalog/items/item.h"
#include "catalog/modes/teams.h"
#include "catalog/races/race_state.h"
#include "engine/render/mesh_renderer.h"

namespace Quorvane {
class Text;
}

namespace Quorvane::Vantrel::Dredgeling {

// Dresses the skeleton that it is on: the race's body and head, armour, and the side's colour. A change of race or
// armour replaces renderers, which keep their `material`, so fetch them afresh.
class PlayerSkinManager final : public Component {
public:
    // Armour stays on. `none` looks like the first race.
    void SetRace(RaceState newRace);
    void SetTeam(Teams team);

    void EquipNewHeadMesh(const CustomizationItemSO& piece);
    void EquipNewTorsoMesh(const CustomizationItemSO& piece) { Wear(torsoRenderer, torsoPiece, &piece, "Torso"); }
    void EquipNewHandMesh(const CustomizationItemSO& piece) { Wear(handRenderer, handPiece, &piece, "Hands"); }
    void EquipNewLegMesh(const CustomizationItemSO& piece) { Wear(legRenderer, legPiece, &piece, "Legs"); }
    void UnEquipHelmetMesh();
    void UnEquipTorsoMesh() { Wear(torsoRenderer, torsoPiece, nullptr, "Torso"); }
    void UnEquipHandMesh() { Wear(handRenderer, handPiece, nullptr, "Hands"); }
    void UnEquipLegMesh() { Wear(legRenderer, legPiece, nullptr, "Legs"); }
    // Puts a piece where its kind belongs.
    void Equip(const CustomizationItemSO& piece);

    bool WearsHelmet() const { return helmetRenderer != nullptr; }
    // The body and the armour, shown or not; no weapon.
    std::vector<MeshRenderer*> Renderers() const;

    Text* teamText = nullptr;            // names the side, where the model has such a label
    MeshRenderer* activeHead = nullptr;  // disabled under a helmet
    MeshRenderer* helmetRenderer = nullptr;
    MeshRenderer* torsoRenderer = nullptr;
    MeshRenderer* handRenderer = nullptr;
    MeshRenderer* legRenderer = nullptr;

private:
    using Piece = const CustomizationItemSO*;

    void Wear(MeshRenderer*& renderer, Piece& worn, Piece piece, std::string_view defaultNode);
    void Replace(MeshRenderer*& renderer, const std::string& model, std::string_view node);

    std::string raceModel;
    MeshRenderer* body = nullptr;
    MeshRenderer* crest = nullptr;
    MeshRenderer* scarf = nullptr;
    Piece torsoPiece = nullptr;
    Piece handPiece = nullptr;
    Piece legPiece = nullptr;
};

}  // namespace Quorvane::Vantrel::Dredgeling

namespace Quorvane::Vantrel {
using Dredgeling::PlayerSkinManager;
}
