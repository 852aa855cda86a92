#pragma once

#include "engine/scene/object.h"

// What the session floor needs in each kind of scene, for their builders to add.
namespace Quorvane::Vantrel {

// The runner handler, the game manager, the chosen team and the tracer.
void AddLobbySessionObjects(Object& root);
// Host migration and the tracer.
void AddMatchSessionObjects(Object& root);

}  // namespace Quorvane::Vantrel
