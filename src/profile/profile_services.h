#pragma once

#include "engine/scene/object.h"

namespace Quorvane::Vantrel {

// Adds the save, the level table, the account client, objectives and rewards to a scene that is being built.
// They last for the whole run; when the scene is loaded again, its new copies destroy themselves.
void BuildProfileServices(Object& root);

}  // namespace Quorvane::Vantrel
