/*
 * Builds the scene's wallet facade at start, with a user agent chosen for the platform compiled
 * for, and stops its server when the component is destroyed.
 */
#include "wallet/wax/tallowgrin_runtime.h"

namespace Quorvane::Wax {
namespace {

#ifdef __ANDROID__
constexpr std::string_view kRunningPlatform = "Android";
#else
constexpr std::string_view kRunningPlatform = "Linux";
#endif

struct Cache {
    Handle<TallowgrinRuntime> runtime;
};

}  // namespace

TallowgrinRuntime* TallowgrinRuntime::Instance() {
    Handle<TallowgrinRuntime>& cached = Service<Cache>().runtime;
    // A search that found nothing is repeated at the next call.
    if (!cached) cached = App::Current().scenes.FindComponent<TallowgrinRuntime>();
    return cached;
}

void TallowgrinRuntime::OnStart() {
    tallowgrin = std::make_unique<Tallowgrin>(port, ChooseUserAgent());
}

void TallowgrinRuntime::OnDestroy() {
    if (tallowgrin) tallowgrin->Dispose();
}

std::optional<std::string> TallowgrinRuntime::ChooseUserAgent() const {
    const auto entry = std::ranges::find(customUserAgents, kRunningPlatform, &CustomUserAgent::platform);
    // The first entry for the platform decides: if its agent is empty, later entries are not tried
    // and the web view keeps its own.
    if (!useCustomUserAgent || entry == customUserAgents.end() || !entry->IsValid()) return std::nullopt;
    return entry->userAgent;
}

}  // namespace Quorvane::Wax
