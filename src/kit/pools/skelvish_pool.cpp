/*
 * Keeps a queue of objects for each template name and moves them between its available and active
 * lists. `Spawn` takes an object out, looks for the wanted component, and only then places and
 * shows the object. `Despawn` hides an object and searches the queues for the one that holds it.
 * The static functions all work through `Instance`, so any of them may create the pool, and
 * `ReturnToPool` calls `Despawn` from a timer.
 */
#include "kit/pools/skelvish_pool.h"

#include "kit/utility/skelvish_routine.h"

namespace Quorvane::Vantrel {

void SkelvishPool::QueuePool::Expand() {
    // The template's own rotation is read from a fresh object, before any spawn has turned it.
    // `Show` falls back on it when the caller gives none.
    recipeRotation = availablePool.emplace_back(InstantiateHidden(recipe))->LocalRotation();
}

Object* SkelvishPool::QueuePool::Get() {
    // One that was lent to a parent may have gone with it.
    std::erase_if(availablePool, [](const Object* object) { return !object || !object->IsAlive(); });
    if (availablePool.empty()) return nullptr;
    currentActive.push_back(availablePool.front());
    availablePool.pop_front();
    return currentActive.back();
}

void SkelvishPool::QueuePool::Return(Object& object) {
    // Only an object that is listed as active goes back. A second `Despawn` therefore adds no
    // duplicate, which could hand one object to two users.
    if (std::erase(currentActive, &object) > 0) availablePool.emplace_back(object);
}

bool SkelvishPool::QueuePool::Holds(const Object& object) const {
    return std::count(currentActive.begin(), currentActive.end(), &object) +
               std::count(availablePool.begin(), availablePool.end(), &object) >
           0;
}

SkelvishPool* SkelvishPool::Instance() {
    if (SkelvishPool* known = instance()) return known;
    // A pool may be in the scene without being the instance yet; it is adopted here rather than
    // doubled.
    SkelvishPool* found = App::Current().scenes.FindComponent<SkelvishPool>();
    if (!found) found = &CreateObject("Skelvish Pool").Add<SkelvishPool>();
    found->BecomeInstance();
    return found;
}

void SkelvishPool::CreatePool(const Template& recipe, int initialSize, bool limited) {
    Instance()->InternalCreatePool(recipe, initialSize, limited);
}

void SkelvishPool::Despawn(Object& object) {
    object.SetActive(false);
    if (QueuePool* queue = Instance()->PoolOf(object)) queue->Return(object);
}

void SkelvishPool::DespawnAll(const Object& object) {
    DespawnAll(Instance()->PoolOf(object), object.name);
}

void SkelvishPool::DespawnAll(const Template& recipe) {
    auto& pools = Instance()->pool;
    DespawnAll(pools.contains(recipe.name) ? &pools.at(recipe.name) : nullptr, recipe.name);
}

void SkelvishPool::DespawnAll(QueuePool* queue, const std::string& name) {
    if (!queue) return LogError("[DESPAWN ALL POOL]: Couldn't find parent object from {}", name);
    // Loops over a copy, because each `Despawn` erases its object from `currentActive`.
    for (Object* object : std::vector(queue->currentActive)) {
        if (object) Despawn(*object);
    }
}

int SkelvishPool::GetActiveCount(const Template& recipe) {
    const auto& pools = Instance()->pool;
    if (!pools.contains(recipe.name)) return 0;
    // Entries whose object is gone may linger in the list, so only handles that still give an
    // object are counted.
    return static_cast<int>(std::ranges::count_if(pools.at(recipe.name).currentActive, &Handle<Object>::Get));
}

SkelvishPool::QueuePool* SkelvishPool::InternalCreatePool(const Template& recipe, int initialSize, bool limited) {
    if (!recipe) {
        LogError("A pool needs a template.");
        return nullptr;
    }
    // An existing pool is returned unchanged: a new size or limit for the same name has no effect.
    const auto [entry, isNew] = pool.try_emplace(recipe.name, QueuePool{recipe, !limited});
    if (isNew) LogInfo("Creating pool for {0} with initial size {1}", recipe.name, initialSize);
    for (int i = 0; isNew && i < initialSize; ++i) entry->second.Expand();
    return &entry->second;
}

Object* SkelvishPool::TryGetPoolObject(const Template& recipe) {
    if (!recipe) return nullptr;
    if (!pool.contains(recipe.name)) LogInfo("[GET POOL]: Couldn't find pool, creating one for {}", recipe.name);
    // Not null, since the template was checked above. A limited pool made earlier stays limited,
    // whatever is passed here.
    QueuePool& queue = *InternalCreatePool(recipe, DEFAULT_POOL_SIZE, false);
    if (Object* object = queue.Get()) return object;

    if (!queue.IsExpandable) {
        LogWarning("[SPAWN POOL]: No available object to dequeue for{}", recipe.name);
        LogError("[SPAWN POOL]: Pool not found to spawn {}", recipe.name);
        return nullptr;
    }
    // Grows by one at a time: with 10 objects all taken, the eleventh spawn makes one more and
    // takes it at once.
    queue.Expand();
    return queue.Get();
}

void SkelvishPool::Show(Object& object, const Template& recipe, const Place& place) {
    if (place.parent) object.SetParent(place.parent);
    object.SetPose(place.position, place.rotation.value_or(pool.at(recipe.name).recipeRotation));
    // Shown last, so that whatever starts on enabling finds the parent and pose already set.
    object.SetActive(true);
}

SkelvishPool::QueuePool* SkelvishPool::PoolOf(const Object& object) {
    const auto found = std::ranges::find_if(pool, [&](const auto& entry) { return entry.second.Holds(object); });
    return found == pool.end() ? nullptr : &found->second;
}

void ReturnToPool::OnEnable() {
    disableRoutine = SkelvishRoutine::Play(SkelvishRoutine::WaitForScaledSeconds(onTime),
                                           [this] { SkelvishPool::Despawn(GetObject()); });
}

void ReturnToPool::OnDisable() {
    // An old timer must not outlive its showing. With 2 seconds set, an object given back after
    // 1.5 and spawned again at once would otherwise vanish half a second later.
    SkelvishRoutine::Stop(disableRoutine);
}

}  // namespace Quorvane::Vantrel
