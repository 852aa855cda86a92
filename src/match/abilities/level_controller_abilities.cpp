/*
 * Passes the level controller's x-ray and teleport calls on to the ability views, and does nothing
 * while there is no instance of them.
 */
#include "match/abilities/ability_views.h"
#include "match/flow/level_controller.h"

namespace Quorvane::Vantrel {

void LevelController::XRay(bool on) {
    // The active character is read at the moment of the call, not kept from an earlier one.
    if (auto* views = AbilityViews::instance()) views->XRay(on, activePlayableCharacter);
}

void LevelController::TeleportOn(NetworkObject& character) {
    if (auto* views = AbilityViews::instance()) views->TeleportView(true, character.Get<PlayableCharacter>());
}

void LevelController::TeleportOff() {
    if (auto* views = AbilityViews::instance()) views->TeleportView(false, nullptr);
}

void LevelController::TeleportPlayer(NetworkObject& destination) {
    if (auto* views = AbilityViews::instance()) views->TeleportPlayer(destination.GetObject());
}

}  // namespace Quorvane::Vantrel
