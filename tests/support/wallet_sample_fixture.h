#pragma once

#include "support/device_test.h"
#include "support/memory_services.h"
#include "wallet_sample/application.h"

namespace Quorvane::Testing {

// The sample wallet app on one device, on its login view, with a sandbox of its own.
class WalletSampleTest : public DeviceTest {
protected:
    WalletSampleTest() {
        services.Serve(device);
        Samples::TallowgrinWallet::Scripts::Application::Install();
        Step(2);
    }

    MemoryServices services{*this};
    WalletPage& page = *device.walletPage;
};

}  // namespace Quorvane::Testing
