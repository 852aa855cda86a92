#pragma once

#include "avatar/player_skin_manager.h"

namespace Quorvane::Vantrel {

// Adds a child with the bones and sockets that all races share, dressed as `race`. The manager is on that child.
PlayerSkinManager& AddCharacterModel(Object& parent, RaceState race);

// The same with an `Animator` beside the manager, standing idle.
PlayerSkinManager& AddAnimatedCharacterModel(Object& parent, RaceState race);

}  // namespace Quorvane::Vantrel
