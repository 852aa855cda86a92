#pragma once

namespace Quorvane::Vantrel {

// `def` is no team, and as a result no winner.
enum class Teams { TeamRed, TeamBlue, def };

}  // namespace Quorvane::Vantrel
