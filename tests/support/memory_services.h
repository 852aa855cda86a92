#pragma once

#include "services/service_host.h"
#include "support/harness.h"

namespace Quorvane::Testing {

// The server's HTTP services in memory, on a harness's clock.
class MemoryServices {
public:
    // Picks the request, as the device that sends it is current, at which an outage begins.
    using Trigger = std::function<bool(const HttpRequest&)>;

    // A call that the service took, and who sent it.
    struct Write {
        const Device* device;
        std::string call;  // "UpdateUserData" and the like
        double at;         // in the harness's time
        double sent;       // the same, when the device sent it
    };

    // With `verifiesAddresses`, a new account has to open the link in its mail.
    explicit MemoryServices(const Harness& harness, bool verifiesAddresses = false);
    MemoryServices(const MemoryServices&) = delete;

    // Answers all of the device's requests from now on, whatever host they name, unless the service is down.
    void Serve(Device& device, std::string address = "127.0.0.1");
    // Answers as the service itself, down or not.
    HttpResponse Answer(const HttpRequest& request, const std::string& address = "127.0.0.1") const;

    // The service answers no device for `seconds` from the first request that `trigger` picks while it is up.
    void GoDownAt(Trigger trigger, double seconds);
    int OutagesBegun() const { return outagesBegun; }
    // When the last outage so far ends, in the harness's time; 0 for none.
    double UpAgainAt() const { return downUntil; }

    std::string LinkInLastMail() const;

    double skippedSeconds = 0;  // puts the server's clock ahead of the harness's
    std::vector<Vantrel::Mail> mail;
    std::vector<Write> writes;
    std::vector<Write> logins;  // that the service let in
    Vantrel::ServiceHost host;

private:
    struct Outage {
        Trigger trigger;
        double seconds;
    };

    Vantrel::ServiceSettings Settings(bool verifiesAddresses);
    HttpResponse AnswerDevice(const Device& device, const HttpRequest& request, const std::string& address);
    bool BeginsOutage(const HttpRequest& request);

    const Harness& harness;
    std::vector<Outage> outages;  // still to begin
    double downUntil = 0;
    int outagesBegun = 0;
};

}  // namespace Quorvane::Testing
