/*
 * Hosts a page in WebKit views, shows one of them on a surface and reports messages and errors
 * through the link. The first window is made in the constructor and stays at the front of
 * `windows` for good; windows the page opens are added behind it and leave when they close. Every
 * view passes through Adopt, which connects the callbacks with `this` as their data. Navigations
 * to the message scheme are caught there as messages from the page and never load.
 */
#include "webview/browser.h"

namespace Quorvane {
namespace {

constexpr GdkRGBA kBlack{0, 0, 0, 1};

// For the toolkit's menus, which open outside the picture, and for dialogs, which would halt the page and its input.
gboolean Suppress() {
    // True tells WebKit that the signal has been dealt with, so its own menu or dialog does not
    // appear.
    return true;
}

WebKitWebContext* CreateContext(const WebViewOptions& options) {
    // An ephemeral context keeps cookies and other site data in memory only, so nothing is left
    // for the next run.
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    webkit_cookie_manager_set_accept_policy(webkit_web_context_get_cookie_manager(context),
                                            options.acceptCrossSiteCookies
                                                ? WEBKIT_COOKIE_POLICY_ACCEPT_ALWAYS
                                                : WEBKIT_COOKIE_POLICY_ACCEPT_NO_THIRD_PARTY);
    return context;
}

// Only our own loopback pages get the script: it may name the player.
void AddStartScript(WebKitWebView* view, const std::string& source) {
    const char* const pages[] = {"http://127.0.0.1/*", nullptr};
    // Runs in the top frame alone, before the page's own scripts, which can therefore rely on it.
    // Embedded frames do not get it.
    WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, pages, nullptr);
    webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view), script);
    // The manager holds its own reference, so ours is given up.
    webkit_user_script_unref(script);
}

}  // namespace

Browser::Browser(WebViewLink& link, Surface& surface, WebViewOptions options)
    : link(link), surface(surface), options(std::move(options)) {
    // Uses `options`, so it has to run after the initializers. From here on `windows` is never
    // empty, which the calls to front() depend on.
    Adopt(CreateFirstWindow());
}

void Browser::Load(const std::string& url, const std::string& userAgent) {
    // Set before the load so that the first request already carries it.
    webkit_settings_set_user_agent(webkit_web_view_get_settings(windows.front()), userAgent.c_str());
    webkit_web_view_load_uri(windows.front(), url.c_str());
}

void Browser::Resize(Int2 size, float newZoom) {
    // Kept for windows that open later, which get it in Adopt.
    zoom = newZoom;
    surface.Resize(size);
    for (WebKitWebView* view : windows) webkit_web_view_set_zoom_level(view, zoom);
}

WebKitWebView* Browser::CreateFirstWindow() const {
    WebKitWebView* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(CreateContext(options)));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, options.allowWindows);
    webkit_settings_set_enable_smooth_scrolling(settings, false);
    AddStartScript(view, options.startScript);
    return view;
}

void Browser::Adopt(WebKitWebView* view) {
    // Turns the view's floating reference into one that we own; OnClose releases it.
    windows.push_back(WEBKIT_WEB_VIEW(g_object_ref_sink(view)));
    webkit_web_view_set_background_color(view, &kBlack);
    webkit_web_view_set_zoom_level(view, zoom);
    g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(view, "load-failed", G_CALLBACK(OnLoadFailed), this);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(OnCrash), this);
    g_signal_connect(view, "create", G_CALLBACK(OnCreate), this);
    g_signal_connect(view, "close", G_CALLBACK(OnClose), this);
    g_signal_connect(view, "context-menu", G_CALLBACK(Suppress), nullptr);
    g_signal_connect(view, "script-dialog", G_CALLBACK(Suppress), nullptr);
    surface.Show(Front());
}

bool Browser::TakeMessage(WebKitNavigationPolicyDecision* decision) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(decision);
    const std::string url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // The colon makes the whole scheme match: with the scheme "app", "app:done" is a message and
    // "apple:x" an ordinary address.
    if (!url.starts_with(options.messageScheme + ":")) return false;
    link.Send("message", url);
    return true;
}

// To the engine an error status is a page like any other.
bool Browser::RefuseErrorPage(WebKitWebView* view, WebKitResponsePolicyDecision* decision) {
    const unsigned status = webkit_uri_response_get_status_code(webkit_response_policy_decision_get_response(decision));
    // Only the main document of the first window counts. A missing image, a frame with a 404 or an
    // error in another window goes through.
    const bool isGamePage =
        view == windows.front() && webkit_response_policy_decision_is_main_frame_main_resource(decision);
    if (!isGamePage || status < 400) return false;
    link.Send("error", status, soup_status_get_phrase(status));
    return true;
}

gboolean Browser::OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 Browser* self) {
    // Link clicks and requests for a new window both arrive as navigation decisions, so a message
    // is caught either way.
    const bool handled = type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE
                             ? self->RefuseErrorPage(view, WEBKIT_RESPONSE_POLICY_DECISION(decision))
                             : self->TakeMessage(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    // Returning true without deciding would leave the navigation hanging. With false, WebKit goes
    // on to its default, which lets it load.
    if (handled) webkit_policy_decision_ignore(decision);
    return handled;
}

gboolean Browser::OnLoadFailed(WebKitWebView* view, WebKitLoadEvent, const char*, GError* error, Browser* self) {
    // Ignoring a decision or starting another load also ends in this signal. Those are not
    // failures, and a refused error page has already been reported.
    const bool superseded = error->domain == WEBKIT_POLICY_ERROR ||
                            g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
    // In other windows a real failure returns false, so WebKit shows its own error page there. The
    // first window never shows one, as its failures go to the link.
    if (view != self->windows.front()) return superseded;
    if (!superseded) self->link.Send("error", error->code, error->message);
    return true;
}

void Browser::OnCrash(WebKitWebView*, WebKitWebProcessTerminationReason, Browser* self) {
    // Sent whichever window it was, since related windows share a web process.
    self->link.Send("error", WebView::kBrowserStopped, "The page has crashed");
}

GtkWidget* Browser::OnCreate(WebKitWebView* opener, WebKitNavigationAction*, Browser* self) {
    if (!self->options.allowWindows) return nullptr;
    // WebKit requires the new view to be related to its opener. It then shares the opener's
    // context, settings and scripts, so Adopt has only zoom, background and signals to set.
    self->Adopt(WEBKIT_WEB_VIEW(webkit_web_view_new_with_related_view(opener)));
    // WebKit expects the new view back, so Front must give the window just adopted.
    return self->Front();
}

void Browser::OnClose(WebKitWebView* view, Browser* self) {
    // The first window cannot be closed by its page. A view that is no longer listed is skipped,
    // as its reference has already been released.
    if (view == self->windows.front() || std::erase(self->windows, view) == 0) return;
    // Another window is put on the surface before the closed one loses our reference.
    self->surface.Show(self->Front());
    g_object_unref(view);
}

}  // namespace Quorvane
