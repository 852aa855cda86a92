#pragma once

#include "engine/scene/object.h"

namespace Quorvane::Vantrel {

// What the player is shown of the account's progress: a lasting sign while progress fails to reach the account, in
// the menu and in a match, and a notice when the account's copy replaced progress of this device.
void AddAccountSigns(Object& parent);

}  // namespace Quorvane::Vantrel
