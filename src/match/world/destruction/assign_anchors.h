#pragma once

#include "engine/scene/layers.h"
#include "match/world/destruction/modular_destruction.h"

namespace Quorvane::Vantrel {

// Puts a prop's pieces in order and finds what each rests on. It works while a prop is laid out, before it breaks.
class AssignAnchors final : public Component {
public:
    static constexpr float kSearchRadius = 100;  // metres

    std::vector<Handle<ModularDestruction>> pieces;
    LayerMask layerMask = kAllLayers;  // searched for anchors
    std::vector<Collider*> colliders;  // the last search's; good for the frame of the search

    // The pieces among the prop's children: masks first, bases last.
    void PupulatePieces();
    // The anchors that the model names, by the piece's node name.
    void UseAuthoredAnchors();
    // Each loose piece rests on the nearest piece below it, among those shown; one with none keeps its anchor.
    void UpdateAnchors();
    std::vector<Handle<ModularDestruction>> GetPieces();

private:
    ModularDestruction* NearestBelow(const ModularDestruction& piece) const;
};

}  // namespace Quorvane::Vantrel
