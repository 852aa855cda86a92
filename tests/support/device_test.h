#pragma once

#include <gmock/gmock.h>

#include "support/harness.h"

namespace Quorvane::Testing {

// A fixture with one device, which is the current one throughout the test.
class DeviceTest : public testing::Test, public Harness {
protected:
    using Harness::Run;

    Device& device = AddDevice();
    App& app = device.app;

private:
    App::Scope scope{app};
};

}  // namespace Quorvane::Testing
