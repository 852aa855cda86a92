#pragma once

#include "engine/scene/object.h"

namespace Quorvane::Testing {

// A way on foot across the current device's map, about a metre a step, that keeps off edges. It ends at `goal`, or as
// near to it as can be walked.
std::vector<Vec3> FindRoute(const Object& walker, Vec3 goal);

}  // namespace Quorvane::Testing
