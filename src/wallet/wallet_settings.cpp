#include "wallet/wallet_settings.h"

namespace Quorvane {

WalletSettings WalletSettings::ForSandbox(std::string serverUrl) {
    if (!serverUrl.ends_with('/')) serverUrl += '/';
    return {.sandboxUrl = serverUrl + "wallet/",
            .assetsUrl = serverUrl,
            .ipfsUrl = serverUrl + "ipfs/",
            .explorerUrl = serverUrl + "transaction/"};
}

}  // namespace Quorvane
