#pragma once

#include "engine/scene/layers.h"

// The layers of a match's objects.
namespace Quorvane::Vantrel::Layers {

inline constexpr int kCharacter = 8;  // the walking capsules
inline constexpr int kGround = 15;    // a map's floors and walls
inline constexpr int kProp = 16;
inline constexpr int kDebris = 17;
inline constexpr int kProjectile = 18;   // meets only the ground, props and hit boxes
inline constexpr int kRail = 19;         // a bridge's railings, which stop walkers but not shots or the camera
inline constexpr int kHitBox = 20;       // characters' own
inline constexpr int kTeleportOrb = 21;  // what a teleport may be aimed at

// What stops a shot.
inline constexpr LayerMask kSolid = LayerMask::Of(kGround, kProp, kHitBox);

}  // namespace Quorvane::Vantrel::Layers
