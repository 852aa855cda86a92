#pragma once

#include <string>

namespace Quorvane {

class CommandLine;

// What the command line can say about the wallet. An empty address means that of the server's sandbox.
struct WalletOptions {
    void AddTo(CommandLine& commandLine);
    // Sets the current device's `WalletSettings`. Throws, in one plain line, for a value that cannot be used.
    void Apply(const std::string& serverUrl) const;

    std::string sandboxUrl;  // of its server
    std::string assetsUrl;
    std::string ipfsUrl;
    std::string explorerUrl;
    std::string payee;
    std::string pagePort;
};

}  // namespace Quorvane
