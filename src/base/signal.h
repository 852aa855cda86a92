#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/handle.h"

namespace Quorvane {

// An event with any number of listeners, called in the order in which they connected.
// A listener may connect, disconnect, or destroy the signal itself while it is being called.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    // The subscription ends with `subscriber`.
    void Connect(const Tracked* subscriber, Listener listener) { Add(subscriber->Watch(), std::move(listener)); }

    template <std::derived_from<Tracked> T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Connect(T* subscriber, Method method) {
        Add(subscriber->Watch(), std::bind_front(method, subscriber));
    }

    // For a listener that captures nothing shorter-lived than the signal.
    void Connect(Listener listener) { Add({}, std::move(listener)); }

    void Disconnect(const Tracked* subscriber) {
        DropIf([watch = subscriber->Watch()](const Slot& slot) { return slot.subscriber == watch; });
    }

    void Clear() {
        DropIf([](const Slot&) { return true; });
    }

    // Listeners that connect during the call are first called by the next one.
    void Emit(Args... args) const {
        const auto snapshot = slots;
        if (!snapshot) return;
        for (const auto& slot : *snapshot) {
            if (slot->connected && slot->subscriber.IsAlive()) slot->listener(args...);
        }
    }

private:
    struct Slot {
        LifeWatch subscriber;
        Listener listener;
        bool connected = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void Add(LifeWatch subscriber, Listener listener) {
        Edit().push_back(std::make_shared<Slot>(Slot{std::move(subscriber), std::move(listener)}));
    }

    template <class Predicate>
    void DropIf(Predicate drop) {
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (drop(*slot)) slot->connected = false;
        }
    }

    // The list is copied when an emission still walks it.
    Slots& Edit() {
        if (slots.use_count() != 1) slots = slots ? std::make_shared<Slots>(*slots) : std::make_shared<Slots>();
        std::erase_if(*slots, [](const auto& slot) { return !slot->connected || !slot->subscriber.IsAlive(); });
        return *slots;
    }

    std::shared_ptr<Slots> slots;
};

}  // namespace Quorvane
