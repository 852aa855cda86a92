/*
 * Passes an address on to SDL only if it begins with a lower-case http or https scheme; otherwise
 * it logs it.
 */
#include "engine/platform/system_browser.h"

#include <SDL.h>

#include "base/log.h"

namespace Quorvane {

void DesktopBrowser::Open(const std::string& url) {
    const bool isWebPage = url.starts_with("http://") || url.starts_with("https://");
    if (!isWebPage || SDL_OpenURL(url.c_str()) != 0) LogError("Could not open {} in the browser", url);
}

}  // namespace Quorvane
