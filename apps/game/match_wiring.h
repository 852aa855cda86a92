#pragma once

namespace Quorvane::Vantrel {

// Gives the current device a scene for each game mode, and what peers spawn in them.
void InstallMatch();

}  // namespace Quorvane::Vantrel
