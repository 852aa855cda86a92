#pragma once

#include "profile/save/save_manager.h"
#include "support/accounts.h"
#include "support/device_test.h"

namespace Quorvane::Testing {

// A fixture whose device is logged in to a new account, "Ada". `LiveProfile()` is hers.
class ProfileTest : public DeviceTest {
protected:
    ProfileTest() { accounts.SignUp(device, "Ada"); }

    Accounts accounts{*this};
};

}  // namespace Quorvane::Testing
