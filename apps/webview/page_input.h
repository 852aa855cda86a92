#pragma once

#include <deque>
#include <memory>

#include "webview/browser.h"

namespace Quorvane {

// Hands the page in sight the game's input, in order, as if it came from a mouse and a keyboard. Positions are pixels
// from the top left.
class PageInput {
public:
    using Event = std::unique_ptr<GdkEvent, void (*)(GdkEvent*)>;

    explicit PageInput(const Browser& browser) : browser(browser) {}
    PageInput(const PageInput&) = delete;

    void Tap(Vec2 position);
    void Scroll(Vec2 position, float pixelsDown);
    void Type(std::string_view text);
    void Press(const std::string& key, bool shift, bool control);

private:
    void Strike(guint keyValue, guint modifiers);
    void Enqueue(Event event);
    void DeliverNext();
    static void OnHandled(GObject*, GAsyncResult*, gpointer self);

    const Browser& browser;
    std::deque<Event> waiting;
    bool busy = false;
};

}  // namespace Quorvane
