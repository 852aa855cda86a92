#pragma once

namespace Quorvane::Vantrel {

// Saves store these numbers.
enum class RaceState { none, Altans, Elgem, Khaured, Lopati, Oneros };

}  // namespace Quorvane::Vantrel
