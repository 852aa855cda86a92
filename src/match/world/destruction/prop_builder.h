#pragma once

#include "match/world/destruction/modular_destruction_handler.h"
#include "match/world/map.h"

namespace Quorvane::Vantrel {

// Props that stand this close to each other go down together, in metres between their feet.
inline constexpr float kChainReach = 2.5f;

// A destructible prop from one of content/models/props/, standing on `mark`. Throws `ContentError`.
ModularDestructionHandler& AddProp(Object& mark, const std::string& path);

// One at each of the map's `Prop_N` marks, with near neighbours chained, and the destruction manager.
std::vector<ModularDestructionHandler*> AddProps(Object& root, const Map& map);

}  // namespace Quorvane::Vantrel
