#pragma once

#include "engine/scene/app.h"
#include "wallet/wallet_settings.h"
#include "wallet/wax/tallowgrin.h"

namespace Quorvane::Wax {

struct CustomUserAgent {
    bool IsValid() const { return !userAgent.empty(); }

    std::string userAgent;
    std::string platform;  // "Linux", "Android"
};

// Owns a scene's wallet facade: `TallowgrinRuntime::Instance()->tallowgrin->Authenticate()`.
class TallowgrinRuntime final : public Component {
public:
    // Empty when no loaded scene has one.
    static TallowgrinRuntime* Instance();

    void OnStart() override;
    void OnDestroy() override;

    std::uint32_t port = Service<WalletSettings>().pagePort;
    bool useCustomUserAgent = false;
    std::vector<CustomUserAgent> customUserAgents;
    std::unique_ptr<Tallowgrin> tallowgrin;  // made before the first frame

private:
    std::optional<std::string> ChooseUserAgent() const;
};

}  // namespace Quorvane::Wax
