/*
 * Removes networked objects from the session when asked or when they are destroyed, and passes
 * registering and spawning on to NetworkWorld.
 */
#include "net/network_object.h"

#include "net/network_world.h"

namespace Quorvane {

void NetworkObject::Despawn() {
    if (HasStateAuthority()) Service<NetworkWorld>().Despawn(Id().object);
}

// A scene that is unloaded here must not take the master's objects from the others.
void NetworkObject::OnDestroy() {
    // Only behaviour number 1 acts, so nested network objects do not repeat the removal.
    if (!IsSpawned() || Id().number != 1) return;
    auto& world = Service<NetworkWorld>();
    // An object of the scene has no spawner, so even its owner removes just the local copy.
    HasStateAuthority() && Id().object.spawner ? world.Despawn(Id().object) : world.Remove(Id().object);
}

void RegisterNetworkTemplate(Template recipe) {
    Service<NetworkWorld>().templates.Register(std::move(recipe));
}

NetworkObject& Spawn(std::string_view templateName, Vec3 position, Quat rotation, PlayerRef inputAuthority) {
    return Service<NetworkWorld>().Spawn(templateName, {position, rotation}, inputAuthority);
}

NetworkObject& Spawn(const Template& recipe, Vec3 position, Quat rotation, PlayerRef inputAuthority) {
    return Spawn(recipe.name, position, rotation, inputAuthority);
}

}  // namespace Quorvane
