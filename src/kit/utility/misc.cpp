/*
 * Resizes a container's list of rows by reusing children, and draws random integers without
 * repeats.
 */
#include "kit/utility/misc.h"

#include <set>
#include <stdexcept>

#include "base/random.h"

namespace QVN::Utilities::Misc {

using namespace Quorvane;

void ResizeContainer(Object& container, int n, const Template& playerDataPanel) {
    int rows = 0;
    for (Object* child : std::vector(container.Children())) {
        if (child->IsAlive()) child->SetActive(rows++ < n);
    }
    for (; rows < n; ++rows) Instantiate(playerDataPanel, &container).SetActive(true);
}

int GetUnusedRandomInt(int min, int max, std::vector<int>& used) {
    std::set<int> taken(used.begin(), used.end());
    // Only values inside the range may count towards its being full: with 1 to 3 and {1, 1, 9}
    // used, one is taken and two are left.
    std::erase_if(taken, [&](int value) { return value < min || value > max; });
    // Widened first, since the size of a full int range overflows int.
    const std::int64_t count = std::int64_t{max} - min + 1;
    if (std::ssize(taken) >= count) throw std::out_of_range("Every value of the range is used.");

    while (true) {
        const auto value = static_cast<int>(min + static_cast<std::int64_t>(Chance().Bits() % count));
        if (!taken.contains(value)) return used.emplace_back(value);
    }
}

}  // namespace QVN::Utilities::Misc
