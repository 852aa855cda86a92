/*
 * Parses encoded targets and form fields, and passes each request to the first route that fits.
 * Handle checks the body size before it looks for a route, so an oversized body gets 413 even on
 * an unknown path. Refusals share one callback, which words the answer.
 */
#include "services/router.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "base/url.h"

namespace Quorvane::Vantrel {
namespace {

// What stands before and after the first `mark`.
std::pair<std::string_view, std::string_view> CutAt(std::string_view text, char mark) {
    const std::size_t at = text.find(mark);
    return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

std::string DecodeField(std::string_view encoded) {
    std::string spaced(encoded);
    // Has to come before the decoding: "a+b%2Bc" becomes "a b+c", while the other order would lose
    // the real plus.
    std::ranges::replace(spaced, '+', ' ');
    return PercentDecode(spaced);
}

}  // namespace

WebFields WebFields::Parse(std::string_view encoded) {
    WebFields fields;
    for (const std::string_view pair : Split(encoded, '&')) {
        // Cutting before decoding keeps an encoded "%26" or "%3D" inside its value. `emplace`
        // ignores a name that is already there.
        const auto [name, value] = CutAt(pair, '=');
        if (!name.empty()) fields.emplace(DecodeField(name), DecodeField(value));
    }
    return fields;
}

std::string WebFields::Get(std::string_view name) const {
    const auto field = find(name);
    return field == end() ? std::string() : field->second;
}

WebRequest WebRequest::For(std::string method, std::string_view target) {
    const auto [path, query] = CutAt(target, '?');
    return {.method = std::move(method), .path = PercentDecode(path), .query = WebFields::Parse(query)};
}

bool Router::Route::Fits(const WebRequest& request) const {
    if (request.method != method) return false;
    if (!path.ends_with('*')) return request.path == path;
    return request.path.starts_with(std::string_view(path).substr(0, path.size() - 1));
}

void Router::Add(std::string method, std::string path, Handler handler) {
    routes.push_back({std::move(method), std::move(path), std::move(handler)});
}

WebResponse Router::Handle(const WebRequest& request) const {
    if (request.body.size() > kLargestBody) return Refuse(413);
    const auto route = std::ranges::find_if(routes, [&](const Route& each) { return each.Fits(request); });
    if (route == routes.end()) return Refuse(404);
    try {
        return route->handler(request);
    } catch (const std::exception& failure) {
        LogError("{} {} failed: {}", route->method, route->path, failure.what());
        return Refuse(500);
    }
}

}  // namespace Quorvane::Vantrel
