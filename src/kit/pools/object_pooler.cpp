/*
 * Lends out effect objects that are made in advance, from one ring for each tag and from a
 * separate list for blood. A spawn takes the object at the front of its ring, puts it at the back
 * and restarts it, even if it is still showing.
 */
#include "kit/pools/object_pooler.h"

#include "engine/content/content.h"
#include "engine/scene/tweens.h"

namespace Quorvane::Vantrel {
namespace {

// It is placed while hidden, so that whatever it starts when shown starts in the right place.
void Restart(Object& object, Vec3 position, Quat rotation) {
    // An object that is still showing must go off first, or switching it on would change nothing
    // and its effect would not start again.
    object.SetActive(false);
    object.SetPose(position, rotation);
    object.SetActive(true);
}

}  // namespace

void ObjectPooler::OnWake() {
    BecomeInstance();
    for (const Pool& pool : pools) {
        const auto [entry, isNew] = pooldictionary.try_emplace(pool.tag, Ring{pool.recipe});
        if (!isNew || pool.size < 1) {
            // An empty ring must not get through, because `SpawnFromPool` reads the front without
            // checking.
            throw ContentError(fmt::format("pool \"{}\"", pool.tag),
                               isNew ? "it has no objects" : "its tag is repeated");
        }
        for (int i = 0; i < pool.size; ++i) entry->second.objects.emplace_back(InstantiateHidden(pool.recipe));
    }
}

Object* ObjectPooler::SpawnFromPool(std::string_view tag, Vec3 position, Quat rotation, Object* parent) {
    const auto pool = pooldictionary.find(tag);
    if (pool == pooldictionary.end()) return nullptr;

    auto& [recipe, objects] = pool->second;
    Object* object = objects.front();
    // One that was lent to a parent may have gone with it.
    if (!object || !object->IsAlive()) object = &InstantiateHidden(recipe);
    objects.pop_front();
    // One out and one in keeps the ring's size: with 3 objects, the fourth spawn gets the first
    // one again.
    objects.emplace_back(object);

    if (parent) object->SetParent(parent);
    Restart(*object, position, rotation);
    if (despawntime > 0)
        Tweens::DelayedCall(
            *object, despawntime, [object] { object->SetActive(false); }, Tweens::TimeBase::Real);
    return object;
}

void ObjectPooler::ShowBlood(Vec3 position) {
    if (bloodPool.empty()) return;
    // The index moves before it is used, so three objects are shown in the order 1, 2, 0.
    bloodParticleIndex = (bloodParticleIndex + 1) % bloodPool.size();
    if (Object* blood = bloodPool[bloodParticleIndex]) Restart(*blood, position, blood->Rotation());
}

}  // namespace Quorvane::Vantrel
