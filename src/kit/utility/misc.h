#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/template.h"

namespace QVN::Utilities::Misc {

// Shows exactly the first `n` children, making rows from the template where there are too few.
void ResizeContainer(Quorvane::Object& container, int n, const Quorvane::Template& playerDataPanel);

inline float GetMaxElement(Quorvane::Vec3 v3) {
    return std::max({v3.x, v3.y, v3.z});
}

// From `min` to `max`, both included; it joins `used`. Throws when none is left.
int GetUnusedRandomInt(int min, int max, std::vector<int>& used);

// Fills a `T` from the JSON form of another record. The caller includes the JSON library.
template <class T, class Json = nlohmann::json>
T CreateCopyOfObject(const auto& baseObj) {
    return Json(baseObj).template get<T>();
}

template <class T>
T GetUnusedRandom() {
    return T{};
}

}  // namespace QVN::Utilities::Misc
