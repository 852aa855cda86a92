#pragma once

#include "engine/scene/object.h"

namespace Quorvane::Vantrel {

// The scene "Menu": everything from the login to the start of a session. `developer` adds the developer's tools.
void BuildMenuScene(Object& root, bool developer);

}  // namespace Quorvane::Vantrel
