/*
 * Starts the wallet sample; with no backend option of its own, it applies the wallet options with
 * the default URL from BackendSettings before the scene is installed.
 */
#include "backend/backend_records.h"
#include "engine/platform/command_line.h"
#include "wallet/wallet_options.h"
#include "wallet_sample/application.h"

using namespace Quorvane;

int main(int argc, char** argv) {
    WalletOptions wallet;
    CommandLine commandLine("vantrel-wallet-sample", "Tallowgrin Wallet", "Shows how the cloud-wallet bridge is used.");
    wallet.AddTo(commandLine);

    return commandLine.Run(argc, argv, [&](Host&) {
        wallet.Apply(Vantrel::BackendSettings().url);
        Samples::TallowgrinWallet::Scripts::Application::Install();
    });
}
