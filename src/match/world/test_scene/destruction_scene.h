#pragma once

#include "engine/scene/object.h"

namespace Quorvane::Vantrel {

// The scene "DestructionTest": walk about Jungle alone, swap weapons and shatter props.
void BuildDestructionTest(Object& root);

}  // namespace Quorvane::Vantrel
