#pragma once

#include "match/world/drops/drop_data.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

class HealthModule;

// A supply crate. It floats down under its parachute to where it was spawned, is hit like a prop (its health is kept
// by whoever hits it), and breaks on every peer into the pickup that it holds.
class CrateDrop final : public NetworkBehaviour {
public:
    static constexpr const char* kTemplate = "SupplyCrate";
    static constexpr float kFallSeconds = 6;
    static constexpr float kFallHeight = 18;  // metres above its place
    static constexpr const char* kFallbackPickup = "models/items/pickup_material.glb";

    static Template Recipe();

    // Only for its state authority, straight after spawning it. `drop` is a place in `DropTable`.
    void Drop(int drop);
    // For the death of its health: breaks it everywhere.
    void SpawnCollectable();
    // For a new master: a copy of `crate`, owned here, where it will land and as far down as it has come.
    static CrateDrop& DropAgain(const CrateDrop& crate);
    bool HasLanded() const { return landed; }
    bool IsBroken() const { return broken; }

    Networked<int> dropIndex{this, -1};
    Networked<TickTimer> fall{this};  // until it lands

    const DataCoreMaterial_SO* crateData = nullptr;
    HealthModule* healthModule = nullptr;
    std::string fallbackPickup = kFallbackPickup;  // for a drop without a look of its own
    Object* model = nullptr;
    Object* parachute = nullptr;

private:
    void OnSpawned() override;
    void OnStart() override;
    void OnFrame() override;
    void TakeDrop();
    void Land();
    void Break();

    Rpc<> RPCBreak{this, From::Anyone, To::All, &CrateDrop::Break};

    Vec3 ground{};
    bool landed = false;
    bool broken = false;
};

}  // namespace Quorvane::Vantrel
