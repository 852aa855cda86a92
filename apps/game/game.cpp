#include "game/game.h"

#include "backend/backend_records.h"
#include "engine/scene/app.h"

namespace Quorvane::Vantrel {
namespace {

void RegisterScenes(Scenes& scenes) {
    scenes.Register({"Menu", 0, [](Object&) {}});
}

}  // namespace

void InstallGame(const GameOptions& options) {
    options.wallet.Apply(Service<BackendSettings>().url);
    Scenes& scenes = App::Current().scenes;
    RegisterScenes(scenes);
    if (!scenes.Load(options.scene))
        throw std::runtime_error(fmt::format("there is no scene named \"{}\"", options.scene));
}

}  // namespace Quorvane::Vantrel
