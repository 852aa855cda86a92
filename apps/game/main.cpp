/*
 * Starts the game's client: command-line options are bound to the fields of one GameOptions, and
 * the callback given to Run sets the window icon, provides the network transport and installs the
 * game from those options.
 */
#include "engine/content/content.h"
#include "engine/platform/command_line.h"
#include "engine/ui/paint/picture.h"
#include "game/game.h"
#include "relay/enet_transport.h"

using namespace Quorvane;
using namespace Quorvane::Vantrel;

int main(int argc, char** argv) {
    // Outlives Run, as the options and the callback below refer to it rather than copy it.
    GameOptions options;
    CommandLine commandLine("vantrel", "Vantrel", "Vantrel: a turn-based team artillery game.");
    commandLine.AddOption("--scene", options.scene, "NAME", "The scene to start in");
    commandLine.AddOption("--backend-url", options.backend.url, "URL", "Where the account service is");
    commandLine.AddOption("--title-id", options.backend.titleId, "ID", "The game's title ID at that service");
    commandLine.AddFlag("--dev", options.dev, "Show the developer tools");
    options.relay.AddTo(commandLine);
    options.wallet.AddTo(commandLine);

    return commandLine.Run(argc, argv, [&](Host& host) {
        host.GetWindow().SetIcon(LoadAsset<Picture>("pictures/app_icon.svg").Render({128, 128}));
        App::Current().services.Provide<Relay::Transport>(Relay::OpenUdpClient());
        InstallGame(options);
    });
}
