#pragma once

#include "engine/scene/object.h"

namespace Quorvane::Vantrel {

// The pages of public and private games, the loading overlay, and what joins the lobby.
void AddLobbyScreens(Object& parent, Object& menuPanel);

}  // namespace Quorvane::Vantrel
