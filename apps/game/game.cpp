#include "game/game.h"

#include "engine/scene/app.h"
#include "kit/kit_services.h"
#include "kit/messages/developer_overlay.h"
#include "match/world/test_scene/destruction_scene.h"
#include "profile/profile_services.h"

namespace Quorvane::Vantrel {
namespace {

void RegisterScenes(Scenes& scenes) {
    scenes.Register({"Menu", 0, [](Object& root) { BuildProfileServices(root); }});
    scenes.Register({.name = "DestructionTest", .build = BuildDestructionTest});
}

// They keep themselves across scenes.
void AddLastingObjects(Object& root, const GameOptions& options) {
    const BuildScope scope;
    Utilities::UI::AddKitServices(root);
    AddDeveloperOverlay(root, options.dev);
}

}  // namespace

void InstallGame(const GameOptions& options) {
    Service<BackendSettings>() = options.backend;
    options.relay.Apply();
    options.wallet.Apply(options.backend.url);
    Scenes& scenes = App::Current().scenes;
    RegisterScenes(scenes);
    AddLastingObjects(scenes.Root(), options);
    if (!scenes.Load(options.scene))
        throw std::runtime_error(fmt::format("there is no scene named \"{}\"", options.scene));
}

}  // namespace Quorvane::Vantrel
