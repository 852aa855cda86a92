/*
 * Puts settings into their services, registers scenes whose builders run later, adds the objects
 * that outlast a scene, and loads the first scene last. An unknown scene name ends in an
 * exception.
 */
#include "game/game.h"

#include "catalog/modes/game_mode_data.h"
#include "engine/scene/app.h"
#include "game/account_wiring.h"
#include "game/match_wiring.h"
#include "kit/kit_services.h"
#include "kit/messages/developer_overlay.h"
#include "match/world/test_scene/destruction_scene.h"
#include "menu/menu_scene.h"

namespace Quorvane::Vantrel {
namespace {

void RegisterScenes(Scenes& scenes, const GameOptions& options) {
    const SceneField& menu = GameModeDataSO::Get().lobbyScene;
    // The builder outlives this call, so it copies the dev flag instead of holding on to the
    // options.
    scenes.Register(
        {menu.SceneName(), menu.SceneIndex(), [dev = options.dev](Object& root) { BuildMenuScene(root, dev); }});
    scenes.Register({.name = "DestructionTest", .build = BuildDestructionTest});
}

// They keep themselves across scenes.
void AddLastingObjects(Object& root, const GameOptions& options) {
    const BuildScope scope;
    Utilities::UI::AddKitServices(root);
    AddDeveloperOverlay(root, options.dev);
    AddAccountSigns(root);
}

}  // namespace

void InstallGame(const GameOptions& options) {
    Service<BackendSettings>() = options.backend;
    options.relay.Apply();
    options.wallet.Apply(options.backend.url);
    Scenes& scenes = App::Current().scenes;
    RegisterScenes(scenes, options);
    InstallMatch();
    // Ahead of Load, so that the account sign is already connected to onLoaded when the first
    // scene arrives.
    AddLastingObjects(scenes.Root(), options);
    if (!scenes.Load(options.scene))
        throw std::runtime_error(fmt::format("there is no scene named \"{}\"", options.scene));
}

}  // namespace Quorvane::Vantrel
