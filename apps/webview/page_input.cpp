#include "webview/page_input.h"

#include "base/text.h"

namespace Quorvane {
namespace {

using Event = PageInput::Event;

bool IsKey(GdkEventType type) {
    return type == GDK_KEY_PRESS || type == GDK_KEY_RELEASE;
}

Event NewEvent(GtkWidget* page, GdkEventType type) {
    Event event(gdk_event_new(type), gdk_event_free);
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(page)));
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(page));
    GdkDevice* device = IsKey(type) ? gdk_seat_get_keyboard(seat) : gdk_seat_get_pointer(seat);
    gdk_event_set_device(event.get(), device);
    gdk_event_set_source_device(event.get(), device);
    return event;
}

guint32 Now() {
    return static_cast<guint32>(g_get_monotonic_time() / 1000);
}

void Place(auto& event, Vec2 position) {
    event.time = Now();
    event.x = event.x_root = position.x;
    event.y = event.y_root = position.y;
}

// Editing shortcuts go by the key's place on the keyboard. 0 for a character that has none.
guint16 KeyCode(GtkWidget* page, guint keyValue) {
    g_autofree GdkKeymapKey* keys = nullptr;
    int count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gtk_widget_get_display(page)), keyValue, &keys,
                                      &count);
    return count > 0 ? static_cast<guint16>(keys[0].keycode) : 0;
}

// The engine's login prompt is made of the toolkit's own widgets, which ignore events that are sent to the page.
void TapWidgets(GtkWidget* widget, gpointer position) {
    const Int2 point(*static_cast<Vec2*>(position));
    Int2 local(-1);
    gtk_widget_translate_coordinates(gtk_widget_get_toplevel(widget), widget, point.x, point.y, &local.x, &local.y);
    const Int2 size(gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget));
    if (local != glm::clamp(local, Int2(0), size)) return;

    if (GTK_IS_BUTTON(widget)) gtk_widget_activate(widget);
    if (GTK_IS_ENTRY(widget)) gtk_widget_grab_focus(widget);
    if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), TapWidgets, position);
}

// By way of the window, keys reach that prompt too.
void Deliver(GtkWidget* page, GdkEvent* event) {
    gtk_widget_event(IsKey(event->type) ? gtk_widget_get_toplevel(page) : page, event);
    if (event->type != GDK_BUTTON_RELEASE) return;
    Vec2 position(event->button.x, event->button.y);
    TapWidgets(page, &position);
}

}  // namespace

void PageInput::Tap(Vec2 position) {
    for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        Event event = NewEvent(browser.Front(), type);
        Place(event->button, position);
        event->button.button = GDK_BUTTON_PRIMARY;
        Enqueue(std::move(event));
    }
}

// Not queued, so that the page keeps up with the finger.
void PageInput::Scroll(Vec2 position, float pixelsDown) {
    // The engine scrolls by this much for each step of a wheel.
    const double pixelsPerStep = std::pow(gtk_widget_get_allocated_height(browser.Front()), 2.0 / 3);
    const Event event = NewEvent(browser.Front(), GDK_SCROLL);
    Place(event->scroll, position);
    event->scroll.direction = GDK_SCROLL_SMOOTH;
    event->scroll.delta_y = pixelsDown / pixelsPerStep;
    gtk_widget_event(browser.Front(), event.get());
}

void PageInput::Type(std::string_view text) {
    while (!text.empty()) Strike(gdk_unicode_to_keyval(PopCharacter(text)), 0);
}

void PageInput::Press(const std::string& key, bool shift, bool control) {
    Strike(gdk_keyval_from_name(key.c_str()), (shift ? GDK_SHIFT_MASK : 0) | (control ? GDK_CONTROL_MASK : 0));
}

void PageInput::Strike(guint keyValue, guint modifiers) {
    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        Event event = NewEvent(browser.Front(), type);
        event->key.time = Now();
        event->key.keyval = keyValue;
        event->key.hardware_keycode = KeyCode(browser.Front(), keyValue);
        event->key.state = modifiers;
        Enqueue(std::move(event));
    }
}

void PageInput::Enqueue(Event event) {
    waiting.push_back(std::move(event));
    if (!busy) DeliverNext();
}

// The engine queues keys and clicks apart, so on a busy machine a tap on a button would overtake what was typed before
// it. Each event is therefore followed by a question, whose answer shows that the page has had it.
void PageInput::DeliverNext() {
    const GdkWindow* inSight = gtk_widget_get_window(browser.Front());
    while (!waiting.empty() && waiting.front()->any.window != inSight) waiting.pop_front();
    busy = !waiting.empty();
    if (!busy) return;
    Deliver(browser.Front(), waiting.front().get());
    waiting.pop_front();
    webkit_web_view_can_execute_editing_command(WEBKIT_WEB_VIEW(browser.Front()), WEBKIT_EDITING_COMMAND_SELECT_ALL,
                                                nullptr, OnHandled, this);
}

void PageInput::OnHandled(GObject*, GAsyncResult*, gpointer self) {
    static_cast<PageInput*>(self)->DeliverNext();
}

}  // namespace Quorvane
