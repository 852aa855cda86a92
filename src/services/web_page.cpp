/*
 * Builds the whole HTML answer for a small page: a fixed frame takes the escaped title twice, the
 * style sheet once and the caller's content as it stands. Only the title goes through EscapeHtml
 * here, so plain text inside the content has to be escaped by whoever builds it.
 */
#include "services/web_page.h"

#include <fmt/core.h>

#include "base/text.h"

namespace Quorvane::Vantrel {
namespace {

constexpr std::string_view kStyle = R"(
body { margin: 0; min-height: 100vh; display: grid; place-items: center; color: #fff; font: 18px/1.5 Inter, sans-serif;
       background: radial-gradient(circle at 50% 0, #3a2f7a, #14141e 70%); }
main { box-sizing: border-box; width: min(92vw, 520px); padding: 40px; border-radius: 24px; background: #14141ecc;
       overflow-wrap: anywhere; }
header { color: #8096ff; font-weight: 700; letter-spacing: .3em; }
h1 { margin: 8px 0 16px; font: 700 36px/1.1 "League Spartan", sans-serif; }
input, button { box-sizing: border-box; width: 100%; margin-top: 16px; padding: 16px; border: 0; border-radius: 12px;
                color: inherit; font: inherit; background: #ffffff1a; }
button { background: #805aff; font-weight: 700; cursor: pointer; }
)";

// Only this string is read for placeholders. The braces in kStyle arrive as an argument and stay
// single, while a literal brace added here must be doubled.
constexpr std::string_view kFrame = R"(<!DOCTYPE html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0} - Vantrel</title><style>{1}</style>
<main><header>VANTREL</header><h1>{0}</h1>{2}</main></html>
)";

}  // namespace

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // A less-than sign, 60 in ASCII, becomes the numeric reference 60. Other bytes, those of
        // UTF-8 sequences among them, are copied unchanged.
        escaped += Contains("&<>\"'", {&letter, 1}) ? fmt::format("&#{};", int{letter}) : std::string(1, letter);
    }
    return escaped;
}

WebResponse WebPage(int status, std::string_view title, std::string_view content) {
    // The frame's inline style block depends on 'unsafe-inline'. Scripts and web fonts fall under
    // 'none', so content cannot rely on them.
    return {.status = status,
            .contentType = "text/html; charset=utf-8",
            .body = fmt::format(kFrame, EscapeHtml(title), kStyle, content),
            .headers = {{"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; img-src 'self'"},
                        {"Referrer-Policy", "no-referrer"},
                        {"Cache-Control", "no-store"}}};
}

}  // namespace Quorvane::Vantrel
