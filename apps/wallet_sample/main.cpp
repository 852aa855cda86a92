#include "engine/platform/command_line.h"
#include "wallet/wallet_options.h"
#include "wallet_sample/application.h"

using namespace Quorvane;

int main(int argc, char** argv) {
    std::string serverUrl = "http://127.0.0.1:8470";
    WalletOptions wallet;
    CommandLine commandLine("vantrel-wallet-sample", "Tallowgrin Wallet", "Shows how the cloud-wallet bridge is used.");
    commandLine.AddOption("--server", serverUrl, "URL", "The vantrel-server whose sandbox wallet is used");
    wallet.AddTo(commandLine);

    return commandLine.Run(argc, argv, [&](Host&) {
        wallet.Apply(serverUrl);
        Samples::TallowgrinWallet::Scripts::Application::Install();
    });
}
