#pragma once

#include "engine/scene/template.h"
#include "net/network_behaviour.h"

namespace Quorvane {

// Stands for its whole object in references and calls. The root of a spawned template gets one by itself, and so does
// an object of the scene with a networked behaviour. Add one to a child of a template to be able to name that child:
// it then comes and goes with the root.
class NetworkObject final : public NetworkBehaviour {
public:
    template <class T>
    T* Get() const {
        return GetObject().Get<T>();
    }

    // Destroys it on every peer; a nested one takes its root with it. Does nothing without state authority.
    // Merely destroying a spawned object does the same on its owner, and elsewhere removes only the local copy.
    void Despawn();

    void OnDestroy() override;
};

// Lets peers spawn it, by its name. Every device must register the same ones before it starts a session.
void RegisterNetworkTemplate(Template recipe);

// Builds a registered template on every peer, owned by this one; throws for any other. The others' `OnSpawned` sees
// what is written to its properties straight after. Outside a session the object exists on this device alone.
NetworkObject& Spawn(std::string_view templateName, Vec3 position, Quat rotation = kNoRotation,
                     PlayerRef inputAuthority = {});
NetworkObject& Spawn(const Template& recipe, Vec3 position, Quat rotation = kNoRotation, PlayerRef inputAuthority = {});

}  // namespace Quorvane
