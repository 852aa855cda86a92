#pragma once

#include <deque>
#include <map>

#include "engine/scene/singleton.h"

namespace Quorvane::Vantrel {

// One pool for each template, known by its name; objects are taken out and given back. It belongs to its scene.
class SkelvishPool final : public Singleton<SkelvishPool> {
public:
    static constexpr int DEFAULT_POOL_SIZE = 10;

    struct Pool {
        void Create() const { CreatePool(recipe, size, isLimited); }

        std::string poolName;
        Template recipe;
        int size = DEFAULT_POOL_SIZE;
        bool isLimited = false;
    };

    // Made on first use.
    static SkelvishPool* Instance();

    static void CreatePool(const Template& recipe, int initialSize, bool limited);

    // `T` is `Object`, or a component of it. A template without a pool gets one. False when a limited pool is empty,
    // and when the object has no `T`, in which case it stays taken out, hidden.
    template <class T>
    static bool TrySpawn(const Template& recipe, Vec3 position, T*& spawned) {
        return Spawn(recipe, {position}, spawned);
    }
    template <class T>
    static bool TrySpawn(const Template& recipe, Vec3 position, Quat rotation, T*& spawned) {
        return Spawn(recipe, {position, rotation}, spawned);
    }
    template <class T>
    static bool TrySpawn(const Template& recipe, Vec3 position, Quat rotation, Object* parent, T*& spawned) {
        return Spawn(recipe, {position, rotation, parent}, spawned);
    }

    // An object that no pool made is only hidden.
    static void Despawn(Object& object);
    // Gives back all that was taken from the pool of an object, or of a template.
    static void DespawnAll(const Object& object);
    static void DespawnAll(const Template& recipe);
    static int GetActiveCount(const Template& recipe);

private:
    struct QueuePool {
        void Expand();
        Object* Get();
        void Return(Object& object);
        bool Holds(const Object& object) const;

        Template recipe;
        bool IsExpandable;
        Quat recipeRotation = kNoRotation;
        std::deque<Handle<Object>> availablePool;
        std::vector<Handle<Object>> currentActive;
    };

    struct Place {
        Vec3 position;
        std::optional<Quat> rotation;  // without one, the template's own
        Object* parent = nullptr;
    };

    template <class T>
    static bool Spawn(const Template& recipe, Place place, T*& spawned) {
        Object* object = Instance()->TryGetPoolObject(recipe);
        if constexpr (std::same_as<T, Object>) {
            spawned = object;
        } else {
            spawned = object ? object->Get<T>() : nullptr;
        }
        if (spawned) Instance()->Show(*object, recipe, place);
        return spawned != nullptr;
    }

    void OnWake() override { BecomeInstance(); }
    QueuePool* InternalCreatePool(const Template& recipe, int initialSize, bool limited);
    Object* TryGetPoolObject(const Template& recipe);
    void Show(Object& object, const Template& recipe, const Place& place);
    QueuePool* PoolOf(const Object& object);
    static void DespawnAll(QueuePool* queue, const std::string& name);

    std::map<std::string, QueuePool> pool;
};

// Gives its object back to the `SkelvishPool` a while after each time that it is shown.
class ReturnToPool final : public Component {
public:
    explicit ReturnToPool(float onTime = 2) : onTime(onTime) {}

    float onTime;

private:
    void OnEnable() override;
    void OnDisable() override;

    RoutineHandle disableRoutine;
};

}  // namespace Quorvane::Vantrel
