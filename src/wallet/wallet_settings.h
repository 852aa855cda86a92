#pragma once

#include <cstdint>
#include <string>

namespace Quorvane {

// Where the wallet's outside services are: `Service<WalletSettings>()`.
struct WalletSettings {
    // The sandbox of the server at `serverUrl`, such as "http://127.0.0.1:8470".
    static WalletSettings ForSandbox(std::string serverUrl);

    std::string sandboxUrl;   // what our own wallet page talks to; ends with "/"
    std::string assetsUrl;    // the NFT indexer; ends with "/"
    std::string ipfsUrl;      // ends with "/ipfs/"
    std::string explorerUrl;  // followed by a transaction's ID
    std::string payee = "sandbox.wam";
    std::uint32_t pagePort = 2023;  // 0 takes any free port
};

}  // namespace Quorvane
