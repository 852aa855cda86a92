#pragma once

#include <string>

namespace Quorvane {

// Shows web pages outside the app.
class SystemBrowser {
public:
    virtual ~SystemBrowser() = default;

    virtual void Open(const std::string& url) = 0;
};

// The real one. It opens only http and https addresses; a failure is logged.
class DesktopBrowser final : public SystemBrowser {
public:
    void Open(const std::string& url) override;
};

}  // namespace Quorvane
