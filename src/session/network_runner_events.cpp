/*
 * Passes each listed signal of a source on through this component's own signal of the same name,
 * after tracing it. Listen pairs the signals with their trace texts, and Forward makes each
 * connection. The source can be the runner on the same object or another hub, so hubs can be
 * chained.
 */
#include "session/network_runner_events.h"

#include "base/enum_names.h"
#include "session/network_debug.h"

namespace Quorvane::Vantrel {
namespace {

// What a trace's "{0}" stands for.
std::uint32_t Subject(PlayerRef player) {
    return player.id;
}

std::string_view Subject(ShutdownReason reason) {
    return EnumName(reason);
}

// Takes every other list of arguments, even an empty one. A lone player or shutdown reason matches
// the plain functions above equally well, and those win over a template.
std::string_view Subject(const auto&...) {
    return {};
}

}  // namespace

// Connects nothing if the object has no runner at this moment; Listen must then be called from
// outside.
void NetworkRunnerEvents::OnWake() {
    if (auto* runner = GetObject().Get<NetworkRunner>()) Listen(*runner);
}

// A signal without a line here never reaches the hub's subscribers.
void NetworkRunnerEvents::Listen(RunnerSignals& source) {
    using S = RunnerSignals;
    Forward(source, &S::onConnectedToServer, "QVN - connected to server");
    Forward(source, &S::onConnectFailed, "QVN - connected to server failed");
    Forward(source, &S::onConnectRequest, "QVN - connect request");
    Forward(source, &S::onCustomAuthenticationResponse, "QVN - custom auth response");
    Forward(source, &S::onDisconnectedFromServer, "QVN - disconnect from server {0}");
    Forward(source, &S::onHostMigration, "QVN - host migration");
    Forward(source, &S::onInput, "QVN - network input");
    Forward(source, &S::onInputMissing, "QVN - input missing");
    Forward(source, &S::onObjectEnterAOI, "QVN - object enter AOI");
    Forward(source, &S::onObjectExitAOI, "QVN - object exit AOI");
    Forward(source, &S::onPlayerJoined, "QVN - player joined {0}");
    Forward(source, &S::onPlayerLeft, "QVN - player left {0}");
    Forward(source, &S::onReliableDataProgress, "QVN - reliable data progress");
    Forward(source, &S::onReliableDataReceived, "QVN - reliable data received");
    Forward(source, &S::onSceneLoadDone, "QVN - scene load done");
    Forward(source, &S::onSceneLoadStart, "QVN - scene load start");
    Forward(source, &S::onSessionListUpdated, "QVN - session list update");
    Forward(source, &S::onShutdown, "QVN - shutdown {0}");
    Forward(source, &S::onUserSimulationMessage, "QVN - user sim msg");
}

// The member pointer picks the same signal on both sides: the one heard on `source` and the one
// raised here.
template <class... Args>
void NetworkRunnerEvents::Forward(RunnerSignals& source, Event<Args...> RunnerSignals::*event, const char* trace) {
    (source.*event).Connect(this, [this, event, trace](NetworkRunner& runner, Args... args) {
        // The text is chosen at run time, so it is not checked by the compiler. Texts without a
        // placeholder simply ignore the extra argument.
        NetworkDebug::DebugLog(fmt::format(fmt::runtime(trace), Subject(args...)));
        (this->*event).Emit(runner, args...);
    });
}

}  // namespace Quorvane::Vantrel
