#pragma once

namespace Quorvane::Vantrel {

// The crate and a pickup for each look that a drop may have. Once on every device.
void RegisterDropTemplates();

}  // namespace Quorvane::Vantrel
