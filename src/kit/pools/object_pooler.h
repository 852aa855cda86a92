#pragma once

#include <deque>
#include <map>

#include "engine/scene/singleton.h"

namespace Quorvane::Vantrel {

// A scene's effect objects, all made when it wakes. Each pool is a ring: a spawn restarts the one used longest ago.
class ObjectPooler final : public Singleton<ObjectPooler> {
public:
    struct Pool {
        std::string tag;
        Template recipe;
        int size = 0;
    };

    // Nothing for a tag without a pool.
    Object* SpawnFromPool(std::string_view tag, Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr);
    void ShowBlood(Vec3 position);

    // An empty pool or a repeated tag is a `ContentError`.
    std::vector<Pool> pools;
    float despawntime = 0;  // above 0, a spawned object is hidden this many real seconds later
    std::vector<Handle<Object>> bloodPool;

private:
    struct Ring {
        Template recipe;
        std::deque<Handle<Object>> objects;
    };

    void OnWake() override;

    std::map<std::string, Ring, std::less<>> pooldictionary;
    std::size_t bloodParticleIndex = 0;
};

}  // namespace Quorvane::Vantrel
