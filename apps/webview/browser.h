#pragma once

#include <webkit2/webkit2.h>

#include "engine/platform/web_view.h"
#include "webview/surface.h"

namespace Quorvane {

// A page and the windows that it opens, with no memory beyond this process. It tells the game of messages and failures.
class Browser {
public:
    Browser(WebViewLink& link, Surface& surface, WebViewOptions options);
    Browser(const Browser&) = delete;

    void Load(const std::string& url, const std::string& userAgent);
    void Resize(Int2 size, float newZoom);

    GtkWidget* Front() const { return GTK_WIDGET(windows.back()); }

private:
    WebKitWebView* CreateFirstWindow() const;
    void Adopt(WebKitWebView* view);
    bool TakeMessage(WebKitNavigationPolicyDecision* decision);
    bool RefuseErrorPage(WebKitWebView* view, WebKitResponsePolicyDecision* decision);

    static gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   Browser* self);
    static gboolean OnLoadFailed(WebKitWebView* view, WebKitLoadEvent, const char*, GError* error, Browser* self);
    static void OnCrash(WebKitWebView*, WebKitWebProcessTerminationReason, Browser* self);
    static GtkWidget* OnCreate(WebKitWebView* opener, WebKitNavigationAction*, Browser* self);
    static void OnClose(WebKitWebView* view, Browser* self);

    WebViewLink& link;
    Surface& surface;
    const WebViewOptions options;
    std::vector<WebKitWebView*> windows;  // the game's page first, the one in sight last
    float zoom = 1;
};

}  // namespace Quorvane
