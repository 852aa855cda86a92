#pragma once

#include "services/service_host.h"
#include "support/harness.h"

namespace Quorvane::Testing {

// The server's HTTP services in memory, on a harness's clock.
class MemoryServices {
public:
    // With `verifiesAddresses`, a new account has to open the link in its mail.
    explicit MemoryServices(const Harness& harness, bool verifiesAddresses = false);
    MemoryServices(const MemoryServices&) = delete;

    // Answers all of the device's requests from now on, whatever host they name.
    void Serve(Device& device, std::string address = "127.0.0.1");
    HttpResponse Answer(const HttpRequest& request, const std::string& address = "127.0.0.1") const;

    std::string LinkInLastMail() const;

    double skippedSeconds = 0;  // puts the server's clock ahead of the harness's
    std::vector<Vantrel::Mail> mail;
    Vantrel::ServiceHost host;

private:
    Vantrel::ServiceSettings Settings(const Harness& harness, bool verifiesAddresses);
};

}  // namespace Quorvane::Testing
