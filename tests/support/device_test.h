#pragma once

#include <gmock/gmock.h>

#include "support/hands.h"

namespace Quorvane::Testing {

// A fixture with one device, which is the current one throughout the test.
class DeviceTest : public testing::Test, public Harness {
protected:
    using Harness::Run;

    Device& device = AddDevice();
    App& app = device.app;
    Hands hands{*this, device};

private:
    App::Scope scope{app};
};

}  // namespace Quorvane::Testing
