/*
 * Lists a prop's breakable pieces in a fixed order and links each to the piece that holds it up.
 * Links come either from names in the model or from a search for the nearest piece below. The list
 * is kept once filled, and the search works only on a list that is already there.
 */
#include "match/world/destruction/assign_anchors.h"

#include "engine/physics/physics.h"
#include "engine/render/model_instance.h"

namespace Quorvane::Vantrel {
namespace {

int Rank(const ModularDestruction& piece) {
    // The mask test comes first, so a piece that is both mask and base ranks 0, ahead of loose
    // pieces at 1 and bases at 2.
    return piece.isMask ? 0 : piece.isBase ? 2 : 1;
}

}  // namespace

void AssignAnchors::PupulatePieces() {
    std::vector<ModularDestruction*> found;
    for (const Object* child : GetObject().Children()) {
        if (auto* piece = child->Get<ModularDestruction>()) found.push_back(piece);
    }
    // Stable, so pieces of equal rank keep the order of the prop's children.
    std::ranges::stable_sort(found, {}, [](const ModularDestruction* piece) { return Rank(*piece); });
    pieces.assign(found.begin(), found.end());
}

std::vector<Handle<ModularDestruction>> AssignAnchors::GetPieces() {
    // Filled on first need only; children added later are missed until `PupulatePieces` runs
    // again.
    if (pieces.empty()) PupulatePieces();
    return pieces;
}

void AssignAnchors::UseAuthoredAnchors() {
    for (const Handle<ModularDestruction>& piece : GetPieces()) {
        if (!piece) continue;
        const auto anchor = ExtrasOf(piece->GetObject()).Find("anchor");
        const Object* named = anchor ? GetObject().Find(anchor->As<std::string>()) : nullptr;
        // A piece keeps its anchor if the model names none, or if the name leads to no piece.
        if (auto* resting = named ? named->Get<ModularDestruction>() : nullptr) piece->anchorObject = resting;
    }
}

void AssignAnchors::UpdateAnchors() {
    if (pieces.empty()) return;
    // One search serves all the pieces, since `NearestBelow` reads its result. It is not limited
    // to this prop, so a piece of another one within reach can become an anchor.
    colliders = Physics::OverlapSphere(GetObject().Position(), kSearchRadius, {layerMask});
    for (const Handle<ModularDestruction>& piece : pieces) {
        if (!piece || piece->isBase || piece->isMask) continue;
        if (ModularDestruction* below = NearestBelow(*piece)) piece->anchorObject = below;
    }
}

ModularDestruction* AssignAnchors::NearestBelow(const ModularDestruction& piece) const {
    const Vec3 place = piece.GetObject().Position();
    ModularDestruction* nearest = nullptr;
    float nearestSquared = std::numeric_limits<float>::infinity();
    for (const Collider* collider : colliders) {
        Object& object = collider->GetObject();
        auto* other = object.Get<ModularDestruction>();
        if (!other) {
            LogWarning("ModularDestruction component not found on {}", object.name);
            continue;
        }
        const float squared = glm::dot(object.Position() - place, object.Position() - place);
        // Only strictly lower pieces count, so two pieces can never pick each other. From a height
        // of 3, a piece 1 m straight below (squared 1) beats one 0.5 m lower but 2 m aside
        // (squared 4.25). On a tie the first found stays.
        if (other == &piece || other->isMask || object.Position().y >= place.y || squared >= nearestSquared) continue;
        nearest = other;
        nearestSquared = squared;
    }
    return nearest;
}

}  // namespace Quorvane::Vantrel
