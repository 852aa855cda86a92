/*
 * Registers one match scene per GameName value and lets the profile code ask whether the player
 * has quit the running match.
 */
#include "game/match_wiring.h"

#include "base/enum_names.h"
#include "match/flow/game_controller.h"
#include "match/flow/match_scene.h"
#include "profile/profile_hooks.h"

namespace Quorvane::Vantrel {

void InstallMatch() {
    RegisterMatchTemplates();
    for (const GameName mode : EnumValues<GameName>()) {
        const SceneField& scene = GameModeDataSO::Get().SceneOf(mode);
        App::Current().scenes.Register({scene, scene, [mode](Object& root) { BuildMatchScene(root, mode); }});
    }
    // Looked up at each call, as a controller may not exist; without one the answer is false.
    Service<ProfileHooks>().hasQuitMatch = [] {
        const GameController* game = GameController::instance();
        return game && game->hasQuit;
    };
}

}  // namespace Quorvane::Vantrel
