#pragma once

namespace Quorvane::Vantrel {

// Saves and peers know these by number.
enum class RaceState { none, Altans, Elgem, Khaured, Lopati, Oneros };

}  // namespace Quorvane::Vantrel
