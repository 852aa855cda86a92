#pragma once

#include <map>

#include "engine/scene/template.h"

namespace Quorvane {

// The templates that peers may spawn. They travel as a hash of their name.
class NetworkTemplates {
public:
    static std::uint32_t KeyOf(std::string_view name);

    // Replaces one of the same name.
    void Register(Template recipe);
    const Template* Find(std::uint32_t key) const;

private:
    std::map<std::uint32_t, Template> byKey;
};

}  // namespace Quorvane
