#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

namespace Quorvane {

enum class Life : std::uint8_t {
    Alive,
    Doomed,  // still in memory, but its routines and subscriptions no longer run
    Gone,
};

// Reads the life of a `Tracked`, also after its end. A default one watches nobody and reads as alive for ever.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(std::shared_ptr<const Life> life) : life(std::move(life)) {}

    bool IsAlive() const { return !life || *life == Life::Alive; }
    bool IsGone() const { return life && *life == Life::Gone; }
    bool operator==(const LifeWatch&) const = default;

private:
    std::shared_ptr<const Life> life;
};

// Base of whatever can be kept by `Handle`, subscribe to a signal or own a task.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *life = Life::Gone; }

    LifeWatch Watch() const { return LifeWatch(life); }
    bool IsAlive() const { return *life == Life::Alive; }

protected:
    void SetLife(Life value) { *life = value; }

private:
    std::shared_ptr<Life> life = std::make_shared<Life>(Life::Alive);
};

[[noreturn]] void AbortOnEmptyHandle();

// A reference that reads as empty once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : target(target), watch(target ? target->Watch() : LifeWatch()) {}
    template <std::derived_from<T> U>
    Handle(U& target) : Handle(&target) {}
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return watch.IsGone() ? nullptr : target; }
    operator T*() const { return Get(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) AbortOnEmptyHandle();
        return *target;
    }

private:
    T* target = nullptr;
    LifeWatch watch;
};

}  // namespace Quorvane
