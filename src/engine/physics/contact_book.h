#pragma once

#include "engine/physics/proxy.h"

namespace Quorvane {

// Private to this folder: who touches whom. It tells the listeners what has changed since the last step.
class ContactBook {
public:
    // `normal` points out of `b`.
    void Note(Proxy& a, Proxy& b, Vec3 point, Vec3 normal);
    void Publish();

    bool Touched(const Proxy& a, const Proxy& b) const;  // in the last step
    void WakePartners(const Proxy& proxy);
    void Forget(const Proxy& proxy);

private:
    struct Pair {
        Proxy* older;
        Proxy* newer;
        Vec3 point;
        Vec3 normal;

        std::pair<std::uint32_t, std::uint32_t> Key() const { return {older->serial, newer->serial}; }
        bool Has(const Proxy& proxy) const { return older == &proxy || newer == &proxy; }
    };

    using Call = void (ContactListener::*)(const Contact&);
    struct News {
        Contact contact;
        Call call;
    };

    void Gather(const std::vector<Pair>& pairs, const std::vector<Pair>& except, Call call);
    static void Tell(const Contact& contact, Call call);

    std::vector<Pair> known;  // sorted by key
    std::vector<Pair> noted;
    std::vector<News> news;
};

}  // namespace Quorvane
