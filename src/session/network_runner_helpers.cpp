/*
 * Stateless helpers for starting a runner and for connection tokens. A token is the 16 raw bytes
 * of a new GUID held in a string; hashing and printing both turn it back into a GUID first.
 */
#include "session/network_runner_helpers.h"

#include <bit>

#include "base/guid.h"
#include "base/text.h"

namespace Quorvane::Vantrel {
namespace {

Guid ToGuid(std::string_view token) {
    Guid guid;
    // A longer token is cut to the GUID's size, and a shorter one fills only the first bytes.
    std::ranges::copy(token.substr(0, guid.bytes.size()), guid.bytes.begin());
    return guid;
}

}  // namespace

AppSettings NetworkRunnerHelpers::BuildCustomAppSetting(std::string_view region) {
    // A copy, so setting the region leaves the shared settings alone.
    AppSettings settings = Service<AppSettings>();
    if (!region.empty()) settings.fixedRegion = ToLower(region);
    return settings;
}

NetworkSceneManager& NetworkRunnerHelpers::GetSceneManager(NetworkRunner& runner) {
    return runner.GetObject().GetOrAdd<NetworkSceneManager>();
}

std::optional<int> NetworkRunnerHelpers::TryGetSceneRef(int sceneIndex) {
    // Index 0 is a valid scene; -1 gives none.
    return sceneIndex >= 0 ? std::optional(sceneIndex) : std::nullopt;
}

std::string NetworkRunnerHelpers::GetConnectionToken() {
    return ConnectionTokenUtils::NewToken();
}

std::string NetworkRunnerHelpers::GetRandomRoomID() {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string id(8, ' ');
    for (char& letter : id) letter = Chance().Pick(kAlphabet);
    return id;
}

std::string ConnectionTokenUtils::NewToken() {
    const Guid guid = Guid::New();
    return {guid.bytes.begin(), guid.bytes.end()};
}

int ConnectionTokenUtils::HashToken(std::string_view token) {
    const auto words = std::bit_cast<std::array<int, 4>>(ToGuid(token).bytes);
    // Folds four words into one: 1, 2, 4 and 8 give 15. Different tokens can share a hash.
    return words[0] ^ words[1] ^ words[2] ^ words[3];
}

std::string ConnectionTokenUtils::TokenToString(std::string_view token) {
    return ToGuid(token).ToString();
}

}  // namespace Quorvane::Vantrel
