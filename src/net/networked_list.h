#pragma once

#include <algorithm>
#include <array>

#include "net/math_codecs.h"
#include "net/network_ref.h"
#include "net/networked_property.h"

namespace Quorvane {

// A networked list of fixed capacity. An entry whose object has gone stays listed, and reads as empty.
template <class T, int kCapacity>
class NetworkedList : public NetworkedProperty {
public:
    explicit NetworkedList(NetworkBehaviour* owner) : NetworkedProperty(owner) {}
    template <class Owner>
    NetworkedList(Owner* owner, auto onChanged) : NetworkedProperty(owner, std::move(onChanged)) {}

    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    bool IsFull() const { return count == kCapacity; }

    // An index out of range gives an empty value.
    T operator[](int at) const { return Has(at) ? static_cast<T>(items[at]) : T{}; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.begin() + count; }
    // For a loop that may change the list.
    std::vector<T> Copy() const { return {begin(), end()}; }

    // -1 when it is not listed.
    int IndexOf(const auto& item) const {
        const auto found = std::find_if(begin(), end(), [&](const T& listed) { return listed == item; });
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const auto& item) const { return IndexOf(item) >= 0; }

    // Each gives false when it cannot be done, and then changes nothing.
    bool Add(T item) { return !IsFull() && Set(count++, std::move(item)); }
    bool Set(int at, T item) {
        if (!Has(at)) return false;
        items[at] = std::move(item);
        NoteWrite();
        return true;
    }
    bool Remove(const auto& item) { return RemoveAt(IndexOf(item)); }
    bool RemoveAt(int at) {
        if (!Has(at)) return false;
        std::shift_left(items.begin() + at, items.begin() + count, 1);
        items[--count] = {};
        NoteWrite();
        return true;
    }
    void Clear() {
        while (RemoveAt(count - 1)) continue;
    }

private:
    bool Has(int at) const { return at >= 0 && at < count; }

    std::string Encode() const override { return Relay::Encode(std::vector(begin(), end())); }
    bool Decode(std::string_view bytes) override {
        std::vector<NetworkStored<T>> next;
        if (!Relay::Decode(bytes, next) || std::ssize(next) > kCapacity) return false;
        count = static_cast<int>(next.size());
        next.resize(kCapacity);
        std::ranges::move(next, items.begin());
        return true;
    }

    std::array<NetworkStored<T>, kCapacity> items{};
    int count = 0;
};

}  // namespace Quorvane
