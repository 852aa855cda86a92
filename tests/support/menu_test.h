#pragma once

#include "engine/platform/screen.h"
#include "profile/save/save_manager.h"
#include "support/device_test.h"
#include "support/menu_server.h"

namespace Quorvane::Testing {

// A fixture whose device runs the real game, and shows the login.
class LoginScreenTest : public DeviceTest {
protected:
    explicit LoginScreenTest(const Vantrel::GameOptions& options = {}) { server.Launch(device, options); }

    // Keeps pictures of the screen at 16:9, 20:9 and 4:3, as "menu/<name>_16x9" and so on.
    void SavePictures(const std::string& name) {
        constexpr std::pair<const char*, Int2> kShapes[] = {
            {"20x9", {1600, 720}}, {"4x3", {1024, 768}}, {"16x9", {1920, 1080}}};
        for (const auto& [shape, size] : kShapes) {
            Service<Screen>().size = size;
            Run(0.4f);
            device.SavePicture(fmt::format("menu/{}_{}", name, shape));
        }
    }

    MenuServer server{*this};
};

// The same at the home screen, logged in to a new account, "Ada". `LiveProfile()` is hers.
class MenuTest : public LoginScreenTest {
protected:
    explicit MenuTest(const Vantrel::GameOptions& options = {}) : LoginScreenTest(options) {
        server.SignIn(device, "Ada");
    }

    // Another phone, at the home screen of a new account of that name.
    Device& AddSignedInDevice(const std::string& name) {
        Device& other = AddDevice();
        server.Launch(other);
        server.SignIn(other, name);
        return other;
    }
};

}  // namespace Quorvane::Testing
