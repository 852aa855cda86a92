#pragma once

#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Quorvane {

// At most one value of each type: a device's engine systems, platform services, settings and hooks.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    ~Services() { Clear(); }

    // Sets the implementation of an interface, or a value that has no default.
    template <class T>
    T& Provide(std::shared_ptr<std::type_identity_t<T>> service) {
        T& provided = *service;
        byType[&kKey<T>] = &provided;
        owned.push_back({&kKey<T>, std::move(service)});
        return provided;
    }

    template <class T>
    T* Find() const {
        const auto found = byType.find(&kKey<T>);
        return found == byType.end() ? nullptr : static_cast<T*>(found->second);
    }

    // Made on first use when it has a default constructor; any other must have been provided.
    template <class T>
    T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_shared<T>());
        } else {
            AbortOnMissing(typeid(T));
        }
    }

    // The newest goes first, so each can still use those that it found or made while it was constructed.
    void Clear();

private:
    struct Entry {
        const void* key;
        std::shared_ptr<void> service;
    };

    // Only its address matters.
    template <class T>
    static constexpr char kKey = 0;

    [[noreturn]] static void AbortOnMissing(const std::type_info& type);

    std::unordered_map<const void*, void*> byType;
    std::vector<Entry> owned;
};

}  // namespace Quorvane
