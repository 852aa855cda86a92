/*
 * Contacts noted during a step are compared with those known from the step before, and the
 * differences are told to listeners on both sides. A pair is stored with the lower serial first,
 * so it has one key whichever way round it was noted.
 */
#include "engine/physics/contact_book.h"

namespace Quorvane {

void ContactBook::Note(Proxy& a, Proxy& b, Vec3 point, Vec3 normal) {
    // Swapping the two also flips the normal, which thus points out of the newer one.
    noted.push_back(a.serial < b.serial ? Pair{&a, &b, point, normal} : Pair{&b, &a, point, -normal});
}

// The books are closed before anyone is told, since a listener may add and remove colliders.
void ContactBook::Publish() {
    // Sorting puts repeats side by side for unique, and Gather's binary search needs it too.
    std::ranges::sort(noted, {}, &Pair::Key);
    noted.erase(std::ranges::unique(noted, {}, &Pair::Key).begin(), noted.end());
    news.clear();
    Gather(known, noted, &ContactListener::OnSeparate);
    Gather(noted, known, &ContactListener::OnTouch);
    std::swap(known, noted);
    noted.clear();

    for (const auto& [contact, call] : news) {
        // A listener called earlier in this loop may have stopped either collider.
        if (!contact.own.IsRunning() || !contact.other.IsRunning()) continue;
        Tell(contact, call);
        Tell({contact.other, contact.own, contact.point, -contact.normal, contact.isTrigger}, call);
    }
}

bool ContactBook::Touched(const Proxy& a, const Proxy& b) const {
    return std::ranges::any_of(known, [&](const Pair& pair) { return pair.Has(a) && pair.Has(b); });
}

void ContactBook::WakePartners(const Proxy& proxy) {
    for (const Pair& pair : known) {
        if (pair.Has(proxy)) (pair.older == &proxy ? pair.newer : pair.older)->Wake();
    }
}

void ContactBook::Forget(const Proxy& proxy) {
    std::erase_if(known, [&](const Pair& pair) { return pair.Has(proxy); });
}

void ContactBook::Gather(const std::vector<Pair>& pairs, const std::vector<Pair>& except, Call call) {
    for (const Pair& pair : pairs) {
        // With (1,2) and (1,3) known and (1,3) and (2,4) noted, (1,2) separates, (2,4) touches and
        // (1,3) stays silent.
        if (std::ranges::binary_search(except, pair.Key(), {}, &Pair::Key)) continue;
        Collider& own = pair.older->collider;
        Collider& other = pair.newer->collider;
        news.push_back({{own, other, pair.point, pair.normal, own.IsTrigger() || other.IsTrigger()}, call});
    }
}

void ContactBook::Tell(const Contact& contact, Call call) {
    const auto& components = contact.own.GetObject().Components();
    // No iterator is held and the size is read on each pass, since a listener may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* listener = dynamic_cast<ContactListener*>(components[i].get());
        if (listener && components[i]->IsRunning()) (listener->*call)(contact);
    }
}

}  // namespace Quorvane
