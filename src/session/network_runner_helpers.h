#pragma once

#include "kit/utility/misc.h"
#include "net/network_runner.h"

namespace Quorvane::Vantrel::NetworkRunnerHelpers {

// The device's settings, fixed to `region` unless that is empty.
AppSettings BuildCustomAppSetting(std::string_view region);
// Adds the default one when the runner's object has none.
NetworkSceneManager& GetSceneManager(NetworkRunner& runner);
// Nothing for an index that no scene can have.
std::optional<int> TryGetSceneRef(int sceneIndex);
std::string GetConnectionToken();
// Eight capitals and digits.
std::string GetRandomRoomID();

using QVN::Utilities::Misc::ResizeContainer;

}  // namespace Quorvane::Vantrel::NetworkRunnerHelpers

// A connection token is the sixteen bytes of a `Guid`. A shorter one reads as if filled up with zeroes.
namespace Quorvane::Vantrel::ConnectionTokenUtils {

std::string NewToken();
int HashToken(std::string_view token);
std::string TokenToString(std::string_view token);

}  // namespace Quorvane::Vantrel::ConnectionTokenUtils
