#include "support/memory_services.h"

#include "base/text.h"

namespace Quorvane::Testing {

using namespace Vantrel;

MemoryServices::MemoryServices(const Harness& harness, bool verifiesAddresses)
    : host(Settings(harness, verifiesAddresses)) {}

ServiceSettings MemoryServices::Settings(const Harness& harness, bool verifiesAddresses) {
    const auto keep = [this](const Mail& sent) {
        mail.push_back(sent);
        return true;
    };
    return {.hashCost = HashCost::Trivial,
            .clock = [this, &harness] { return harness.Now().PlusSeconds(skippedSeconds); },
            .accounts = {.mail = {keep, verifiesAddresses, "http://server.test"}}};
}

void MemoryServices::Serve(Device& device, std::string address) {
    device.http->server = [this, address = std::move(address)](const HttpRequest& sent) {
        return Answer(sent, address);
    };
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
    const std::string& text = mail.at(mail.size() - 1).text;
    const std::size_t start = text.find("http");
    return text.substr(start, text.find('\n', start) - start);
}

}  // namespace Quorvane::Testing
