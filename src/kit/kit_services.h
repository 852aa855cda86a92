#pragma once

#include "engine/scene/object.h"

namespace Quorvane::Utilities::UI {

// What the kit's widgets share for the whole run: the key record and the two click sounds.
void AddKitServices(Object& parent);

}  // namespace Quorvane::Utilities::UI
