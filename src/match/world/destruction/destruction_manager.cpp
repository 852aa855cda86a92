/*
 * Routes each request to destroy a prop to where it must run: through the game controller's RPC
 * when a game exists, or straight to the prop when none does. The sizing helpers hand over to
 * `DebrisHandler`.
 */
#include "match/world/destruction/destruction_manager.h"

#include "match/flow/game_controller.h"
#include "match/world/debris_handler.h"
#include "match/world/destruction/modular_destruction_handler.h"

namespace Quorvane::Vantrel {

void DestructionManager::DestructObject(Object& object, DestructionParticleType /*type*/) const {
    auto* handler = object.Get<ModularDestructionHandler>();
    // An object without a handler is no prop, and a hidden one is skipped.
    if (object.IsShown() && handler) Send(*handler);
}

void DestructionManager::Send(ModularDestructionHandler& prop) {
    if (auto* game = GameController::instance()) return game->RPC_DestroyDestructableObject(prop);
    prop.DestroyDestructableObject();
}

void DestructionManager::ScaleObjectToSize(const Object& target, Object& objectToScale) {
    constexpr float kShare = 0.55f;
    // Drops any scale left from before, so that repeated calls start from the same state.
    objectToScale.SetLocalScale(Vec3(1));
    DebrisHandler::ScaleObjectToSize(target, objectToScale, kShare);
}

Bounds DestructionManager::GetCombinedBounds(const Object& object) {
    return DebrisHandler::GetCombinedBounds(object);
}

}  // namespace Quorvane::Vantrel
