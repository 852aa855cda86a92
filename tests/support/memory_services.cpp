/*
 * Answers devices' HTTP requests by calling a service host directly, on the harness's clock plus
 * any skipped seconds. A device's request goes through AnswerDevice, which applies outages and
 * records successful writes and logins, and then to Answer, which translates it for the router.
 * Calling Answer directly bypasses both the outages and the records.
 */
#include "support/memory_services.h"

#include "base/text.h"

namespace Quorvane::Testing {

using namespace Vantrel;

namespace {

// The calls that change an account.
bool IsWrite(const std::string& call) {
    return call.starts_with("Update") || call.starts_with("AddOrUpdate") || call == "ExecuteCloudScript";
}

}  // namespace

MemoryServices::MemoryServices(const Harness& harness, bool verifiesAddresses)
    : host(Settings(verifiesAddresses)), harness(harness) {}

ServiceSettings MemoryServices::Settings(bool verifiesAddresses) {
    // Returning true reports the mail as sent. The lambdas here hold `this`, which is why the
    // class cannot be copied.
    const auto keep = [this](const Mail& sent) {
        mail.push_back(sent);
        return true;
    };
    return {.hashCost = HashCost::Trivial,
            .clock = [this] { return harness.Now().PlusSeconds(skippedSeconds); },
            .accounts = {.mail = {keep, verifiesAddresses, "http://server.test"}}};
}

void MemoryServices::Serve(Device& device, std::string address) {
    // The function refers to this object, which must therefore outlive the device's last request.
    device.http->server = [this, &device, address = std::move(address)](const HttpRequest& sent) {
        return AnswerDevice(device, sent, address);
    };
}

HttpResponse MemoryServices::AnswerDevice(const Device& device, const HttpRequest& request,
                                          const std::string& address) {
    // The time check comes first, so requests during an outage do not use up another trigger. The
    // request that begins an outage goes unanswered too.
    if (harness.Elapsed() < downUntil || BeginsOutage(request))
        return HttpResponse::NoAnswer("Cannot reach the server");
    HttpResponse response = Answer(request, address);
    const std::string call = request.url.substr(request.url.rfind('/') + 1);
    // A request answered at 12 that was sent 3 seconds ago is recorded as sent at 9.
    const double now = harness.Elapsed(), sent = now - device.http->answeringSentAgo;
    if (response.status == 200 && IsWrite(call)) writes.push_back({&device, call, now, sent});
    if (response.status == 200 && call.starts_with("Login")) logins.push_back({&device, call, now, sent});
    return response;
}

void MemoryServices::GoDownAt(Trigger trigger, double seconds) {
    outages.push_back({std::move(trigger), seconds});
}

bool MemoryServices::BeginsOutage(const HttpRequest& request) {
    const auto begins = std::ranges::find_if(outages, [&](const Outage& outage) { return outage.trigger(request); });
    if (begins == outages.end()) return false;
    downUntil = harness.Elapsed() + begins->seconds;
    ++outagesBegun;
    // Each outage happens once. When several triggers pick the same request, the earliest added
    // begins and the others stay waiting.
    outages.erase(begins);
    return true;
}

HttpResponse MemoryServices::Answer(const HttpRequest& sent, const std::string& address) const {
    const std::size_t hostName = sent.url.find("://");
    const std::size_t path = sent.url.find('/', hostName == std::string::npos ? 0 : hostName + 3);
    WebRequest request = WebRequest::For(sent.method, path == std::string::npos ? "/" : sent.url.substr(path));
    for (const auto& [name, value] : sent.headers) request.headers.emplace(ToLower(name), value);
    request.body = sent.body;
    request.address = address;

    WebResponse answered = host.context.router.Handle(request);
    HttpResponse response = HttpResponse::Answer(answered.status, std::move(answered.body));
    response.headers = std::move(answered.headers);
    response.headers.emplace_back("Content-Type", answered.contentType);
    return response;
}

std::string MemoryServices::LinkInLastMail() const {
    // With no mail the index wraps around to a huge number, and at() throws.
    const std::string& text = mail.at(mail.size() - 1).text;
    const std::size_t start = text.find("http");
    return text.substr(start, text.find('\n', start) - start);
}

}  // namespace Quorvane::Testing
