#pragma once

#include <optional>

#include "base/task.h"
#include "wallet/server/local_server.h"
#include "wallet/wax/payload.h"

namespace Quorvane::Wax {

namespace Exceptions {

// The player closed the page before it had answered.
struct UnhandledWebViewMessageException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Exceptions

class WebViewFrame;

// The wallet's four operations. Each shows the wallet page and ends with its answer, or fails with a plain message.
// None is queued, retried or limited in time.
class Tallowgrin : public Tracked {
public:
    static constexpr std::string_view kDefaultWaxTokenContract = "eosio.token";

    explicit Tallowgrin(std::uint32_t port = 2023, std::optional<std::string> userAgent = {});

    Task<Payload::AuthenticationPayloadData> Authenticate(std::vector<std::string> tokenContracts = {});
    // The page stays out of sight.
    Task<Payload::RefreshBalancePayloadData> RefreshBalance(std::string_view tokenContract,
                                                            std::string_view userAccount);
    Task<Payload::TransferNFTPayloadData> TransferNFT(std::string_view toAccount, std::vector<std::string> assetIds,
                                                      std::string_view memo);
    Task<Payload::TransferTokenPayloadData> TransferToken(std::string_view toAccount, float amount,
                                                          std::string_view tokenContract, std::string_view symbol,
                                                          std::string_view memo);

    void Dispose();

    std::shared_ptr<Server::LocalServer> localServer;  // that of the latest operation

private:
    template <class TPayloadData>
    Task<TPayloadData> Run(std::string route, bool isSilent);
    template <class TPayloadData>
    Task<TPayloadData> ShowWebView(const std::string& route, bool isSilent);
    WebViewFrame& OpenWebView() const;
    void LoadPage(WebViewFrame& frame, const std::string& route) const;

    std::uint32_t port;
    std::optional<std::string> currentUserAgent;
};

}  // namespace Quorvane::Wax
