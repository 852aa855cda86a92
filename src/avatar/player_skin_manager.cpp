/*
 * Builds a character's look from separate mesh renderers, made as parts of the manager's object.
 * Replace swaps a renderer for a new one, and Wear uses it for torso, hands and legs, where a null
 * piece means the race's own mesh. SetRace has to come first, since the equipping methods and the
 * team label read the model path, head or scarf that it sets.
 */
#include "avatar/player_skin_manager.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/render/model_instance.h"
#include "kit/style/look.h"

namespace Quorvane::Vantrel::Dredgeling {

void PlayerSkinManager::SetRace(RaceState newRace) {
    const RaceState shown = newRace == RaceState::none ? RaceState::Altans : newRace;
    std::string model = fmt::format("models/characters/{}.glb", ToLower(EnumName(shown)));
    if (model == raceModel) return;

    raceModel = std::move(model);
    // The body goes first, because parts without a predecessor copy its material and team colour.
    Replace(body, raceModel, "Body");
    Replace(crest, raceModel, "Crest");
    Replace(scarf, raceModel, "Scarf");
    Replace(activeHead, raceModel, "Head");
    // The head is a new renderer, so a helmet that is still worn has to hide it again.
    activeHead->SetEnabled(!WearsHelmet());
    // Bare parts come from the race's model and are fetched anew; worn armour is left as it is.
    if (!torsoPiece) UnEquipTorsoMesh();
    if (!handPiece) UnEquipHandMesh();
    if (!legPiece) UnEquipLegMesh();
}

void PlayerSkinManager::SetTeam(Teams team) {
    using namespace Utilities::UI;
    if (team == Teams::def) return;
    const bool isRed = team == Teams::TeamRed;
    for (MeshRenderer* renderer : Renderers()) renderer->teamColour = isRed ? Palette::kTeamRed : Palette::kTeamBlue;
    if (!teamText) return;
    teamText->text = isRed ? "TEAM RED" : "TEAM BLUE";
    teamText->color = scarf->teamColour;
}

void PlayerSkinManager::EquipNewHeadMesh(const CustomizationItemSO& piece) {
    Replace(helmetRenderer, piece.model, piece.mesh);
    activeHead->SetEnabled(false);
}

void PlayerSkinManager::UnEquipHelmetMesh() {
    if (helmetRenderer) std::exchange(helmetRenderer, nullptr)->GetObject().Destroy();
    activeHead->SetEnabled(true);
}

void PlayerSkinManager::Equip(const CustomizationItemSO& piece) {
    switch (piece.customisationItemType) {
        case CustomisationItemType::Helmet: return EquipNewHeadMesh(piece);
        case CustomisationItemType::Torso: return EquipNewTorsoMesh(piece);
        case CustomisationItemType::Hand: return EquipNewHandMesh(piece);
        case CustomisationItemType::Legs: return EquipNewLegMesh(piece);
        case CustomisationItemType::none: return;
    }
}

std::vector<MeshRenderer*> PlayerSkinManager::Renderers() const {
    std::vector all{body, crest, scarf, activeHead, helmetRenderer, torsoRenderer, handRenderer, legRenderer};
    std::erase(all, nullptr);
    return all;
}

void PlayerSkinManager::Wear(MeshRenderer*& renderer, Piece& worn, Piece piece, std::string_view defaultNode) {
    worn = piece;
    Replace(renderer, piece ? piece->model : raceModel, piece ? piece->mesh : defaultNode);
}

void PlayerSkinManager::Replace(MeshRenderer*& renderer, const std::string& model, std::string_view node) {
    MeshRenderer& next = AddModelPart(GetObject(), model, node);
    // A slot filled for the first time, such as the helmet's, takes after the body; the very first
    // body has nothing to copy.
    if (const MeshRenderer* like = renderer ? renderer : body) {
        next.material = like->material;
        next.teamColour = like->teamColour;
    }
    // Destroyed after the copying, since the old renderer may be the one copied from.
    if (renderer) renderer->GetObject().Destroy();
    renderer = &next;
}

}  // namespace Quorvane::Vantrel::Dredgeling
