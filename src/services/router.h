#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quorvane::Vantrel {

// Values by name, as in a query string, a form or a list of headers.
struct WebFields : std::map<std::string, std::string, std::less<>> {
    // Reads "a=1&b=two+words". The first of a name wins.
    static WebFields Parse(std::string_view encoded);

    std::string Get(std::string_view name) const;  // empty when there is none
};

struct WebRequest {
    // `target` is a path with an optional query string, still encoded.
    static WebRequest For(std::string method, std::string_view target);

    std::string method;
    std::string path;  // decoded
    WebFields query;
    WebFields headers;  // names in lower case
    std::string body;
    std::string address;  // the client's
};

struct WebResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

// Turns requests into responses, whatever carried them. Once its routes are added, any thread may use it.
class Router {
public:
    using Handler = std::function<WebResponse(const WebRequest&)>;

    static constexpr std::size_t kLargestBody = 1 << 20;

    // `refusal` words the answer for a status that no handler chose: 404, 413, 500 and the transport's own.
    explicit Router(std::function<WebResponse(int status)> refusal) : refusal(std::move(refusal)) {}

    // A path that ends in '*' takes all that begin with the rest. The first route that fits answers.
    void Add(std::string method, std::string path, Handler handler);

    // Never throws: a handler's exception is logged and answered with 500.
    WebResponse Handle(const WebRequest& request) const;
    WebResponse Refuse(int status) const { return refusal(status); }

private:
    struct Route {
        bool Fits(const WebRequest& request) const;

        std::string method;
        std::string path;
        Handler handler;
    };

    std::function<WebResponse(int)> refusal;
    std::vector<Route> routes;
};

}  // namespace Quorvane::Vantrel
