/*
 * Gives a behaviour's networked members the feel of plain values. An assignment that changes the
 * value stores it and calls NoteWrite(); Encode() and Decode() turn it into bytes and back.
 * Decode() notes no write, so a value that arrives is not taken for one made here.
 */
#pragma once

#include "base/text.h"
#include "net/math_codecs.h"
#include "net/network_ref.h"
#include "net/networked_property.h"

namespace Quorvane {

// A networked value that is read and assigned like a plain one: a bool, int, float, enumeration, vector, rotation,
// `PlayerRef`, `TickTimer`, a record with `Fields`, or a pointer to a networked behaviour or object.
template <class T>
class Networked : public NetworkedProperty {
public:
    using Value = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    explicit Networked(NetworkBehaviour* owner) : NetworkedProperty(owner) {}
    Networked(NetworkBehaviour* owner, T initial) : NetworkedProperty(owner), value(std::move(initial)) {}
    template <class Owner>
    Networked(Owner* owner, T initial, auto onChanged)
        : NetworkedProperty(owner, std::move(onChanged)), value(std::move(initial)) {}

    // Scalars, pointers among them, are returned by value. Other types come as a reference to the
    // stored value, which shows later changes.
    Value Get() const { return value; }
    operator Value() const { return value; }
    auto operator->() const {
        // For a pointer the arrow leads on to the object, so its members are reached in one step.
        if constexpr (std::is_pointer_v<T>) {
            return &*value;
        } else {
            return &value;
        }
    }

    Networked& operator=(Value next) {
        // An equal value is no write: assigning 3 to 3 notes nothing. A float that is NaN differs
        // even from itself, so it counts every time.
        if (Get() == next) return *this;
        value = next;
        NoteWrite();
        return *this;
    }
    // Takes over the value alone; owner, index and callback stay. The implicit assignment would be
    // deleted, because the base holds a reference.
    Networked& operator=(const Networked& other) { return *this = other.Get(); }
    // Steps go through the assignment, so adding zero notes no write.
    Networked& operator+=(Value step) { return *this = Get() + step; }
    Networked& operator-=(Value step) { return *this = Get() - step; }
    Networked& operator++() { return *this += 1; }
    Networked& operator--() { return *this -= 1; }

private:
    std::string Encode() const override { return Relay::Encode(value); }
    bool Decode(std::string_view bytes) override {
        // Decoded aside, so that bytes that do not fit leave the old value whole.
        NetworkStored<T> next{};
        if (!Relay::Decode(bytes, next)) return false;
        value = std::move(next);
        return true;
    }

    NetworkStored<T> value{};
};

// A networked text that is cut to a number of characters.
template <std::size_t kCapacity>
class NetworkedText : public NetworkedProperty {
public:
    explicit NetworkedText(NetworkBehaviour* owner) : NetworkedProperty(owner) {}
    template <class Owner>
    NetworkedText(Owner* owner, auto onChanged) : NetworkedProperty(owner, std::move(onChanged)) {}

    const std::string& Get() const { return text; }
    operator const std::string&() const { return text; }
    operator std::string_view() const { return text; }
    const std::string* operator->() const { return &text; }
    bool operator==(std::string_view other) const { return text == other; }

    NetworkedText& operator=(std::string_view next) {
        // Cut before comparing: with room for 4, assigning "abcdef" over "abcd" changes nothing.
        next = FirstCharacters(next, kCapacity);
        if (text == next) return *this;
        text = next;
        NoteWrite();
        return *this;
    }
    NetworkedText& operator=(const NetworkedText& other) { return *this = other.text; }

private:
    std::string Encode() const override { return text; }
    bool Decode(std::string_view bytes) override {
        // Cut here too, so the limit holds whatever another peer sends.
        text = FirstCharacters(bytes, kCapacity);
        return true;
    }

    std::string text;
};

}  // namespace Quorvane
