#include "wallet/wallet_options.h"

#include <charconv>

#include "engine/platform/command_line.h"
#include "wallet/wallet_settings.h"

namespace Quorvane {
namespace {

std::string AsFolder(const std::string& url) {
    return url.ends_with('/') ? url : url + '/';
}

std::uint16_t ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    if (error != std::errc() || end != text.end()) throw std::runtime_error("--wallet-port: expected 0 to 65535");
    return port;
}

}  // namespace

void WalletOptions::AddTo(CommandLine& commandLine) {
    commandLine.AddOption("--sandbox-url", sandboxUrl, "URL",
                          "The vantrel-server with the sandbox wallet (default: the account service)");
    commandLine.AddOption("--assets-url", assetsUrl, "URL", "The NFT indexer (default: the sandbox)");
    commandLine.AddOption("--ipfs-url", ipfsUrl, "URL", "The picture gateway, up to /ipfs/ (default: the sandbox)");
    commandLine.AddOption("--explorer-url", explorerUrl, "URL",
                          "Comes before a transaction's ID (default: the sandbox)");
    commandLine.AddOption("--payee", payee, "ACCOUNT", "The wallet that receives payments (default: sandbox.wam)");
    commandLine.AddOption("--wallet-port", pagePort, "PORT", "The wallet page's port; 0 takes any (default: 2023)");
}

void WalletOptions::Apply(const std::string& serverUrl) const {
    WalletSettings& settings = Service<WalletSettings>();
    const std::uint32_t port = pagePort.empty() ? settings.pagePort : ParsePort(pagePort);
    settings = WalletSettings::ForSandbox(sandboxUrl.empty() ? serverUrl : sandboxUrl);
    settings.pagePort = port;
    if (!assetsUrl.empty()) settings.assetsUrl = AsFolder(assetsUrl);
    if (!ipfsUrl.empty()) settings.ipfsUrl = AsFolder(ipfsUrl);
    if (!explorerUrl.empty()) settings.explorerUrl = explorerUrl;
    if (!payee.empty()) settings.payee = payee;
}

}  // namespace Quorvane
