/*
 * Hands the account service the wallet's check on claimed names, once all members have been built.
 */
#include "services/service_host.h"

namespace Quorvane::Vantrel {

ServiceHost::ServiceHost(const ServiceSettings& settings)
    : context(settings.dataFolder, settings.hashCost, settings.clock), accounts(context, settings.accounts) {
    accounts.walletGuard = std::bind_front(&SandboxWallet::MayClaim, &wallet);
}

}  // namespace Quorvane::Vantrel
