#pragma once

namespace Quorvane::Vantrel {

inline constexpr const char* kCharacterTemplate = "Character";

// The character, and the effects that its stats spawn.
void RegisterCharacterTemplates();

}  // namespace Quorvane::Vantrel
