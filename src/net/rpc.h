#pragma once

#include "net/math_codecs.h"
#include "net/network_ref.h"
#include "net/remote_call.h"

namespace Quorvane {
namespace Detail {

// How an argument of a remote call is packed, whether it is fit to use on arrival, and how it is unpacked.
template <class T>
struct Argument {
    using Packed = T;
    static const T& Pack(const T& value) { return value; }
    static bool IsUsable(const T&) { return true; }
    static T Unpack(T& value) { return std::move(value); }
};

template <class T>
struct Argument<const T&> : Argument<T> {};

template <class T>
struct Argument<T*> {
    using Packed = NetworkRef<T>;
    static Packed Pack(T* target) { return target; }
    static bool IsUsable(const Packed& target) { return target || !target.Id(); }
    static T* Unpack(const Packed& target) { return target; }
};

template <class T>
struct Argument<T&> : Argument<T*> {
    static NetworkRef<T> Pack(T& target) { return &target; }
    static bool IsUsable(const NetworkRef<T>& target) { return target; }
    static T& Unpack(const NetworkRef<T>& target) { return *target; }
};

template <class T>
struct Argument<Handle<T>> : Argument<T*> {
    static bool IsUsable(const NetworkRef<T>&) { return true; }
};

}  // namespace Detail

// A remote call: a member of a behaviour that is called like a function, and runs its body on the peers that `To`
// names; at once, if the sender is among them. It is dropped when `From` forbids the sender, when its arguments take
// more than 512 bytes, and when one is not a member of its enumeration or not finite. Outside a session it only runs
// here.
//
// Arguments are what a `Networked` can hold, `std::string`, and behaviours or objects in three forms:
//   `T&`         the call is dropped unless it exists;
//   `T*`         may be empty, but the call is dropped if it names one that has gone;
//   `Handle<T>`  arrives empty if it has gone.
template <class... Args>
class Rpc : public RemoteCall {
public:
    // `body` is a member function of the owner, or a lambda.
    template <class Owner, class Body>
    Rpc(Owner* owner, From senders, To receivers, Body body)
        : RemoteCall(owner, senders, receivers, [this](std::string_view arguments) { Run(arguments); }) {
        if constexpr (std::is_member_function_pointer_v<Body>) {
            this->body = std::bind_front(body, owner);
        } else {
            this->body = std::move(body);
        }
    }

    void operator()(Args... args) {
        if (owner.IsSpawned()) return Send(Relay::Encode(Detail::Argument<Args>::Pack(args)...));
        if (owner.IsAlive() && MayRunAlone()) body(std::forward<Args>(args)...);
    }

private:
    void Run(std::string_view bytes) const {
        std::tuple<typename Detail::Argument<Args>::Packed...> arguments;
        const auto run = [&](auto&... packed) {
            if (!Relay::Decode(bytes, packed...) || !(Detail::Argument<Args>::IsUsable(packed) && ...)) return;
            body(Detail::Argument<Args>::Unpack(packed)...);
        };
        std::apply(run, arguments);
    }

    std::function<void(Args...)> body;
};

}  // namespace Quorvane
