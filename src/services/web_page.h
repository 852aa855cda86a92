#pragma once

#include "services/router.h"

namespace Quorvane::Vantrel {

// Safe between tags and inside quoted attributes.
std::string EscapeHtml(std::string_view text);

// A small page in the game's colours, which runs no script. `title` is plain text, `content` is HTML.
WebResponse WebPage(int status, std::string_view title, std::string_view content);

}  // namespace Quorvane::Vantrel
