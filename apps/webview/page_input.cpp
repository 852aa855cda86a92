#include "webview/page_input.h"

#include <memory>

#include "base/text.h"

namespace Quorvane {
namespace {

using Event = std::unique_ptr<GdkEvent, void (*)(GdkEvent*)>;

Event NewEvent(GtkWidget* page, GdkEventType type) {
    Event event(gdk_event_new(type), gdk_event_free);
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(page)));
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(page));
    const bool isKey = type == GDK_KEY_PRESS || type == GDK_KEY_RELEASE;
    GdkDevice* device = isKey ? gdk_seat_get_keyboard(seat) : gdk_seat_get_pointer(seat);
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

void Strike(GtkWidget* page, guint keyValue, guint modifiers) {
    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        const Event event = NewEvent(page, type);
        event->key.time = Now();
        event->key.keyval = keyValue;
        event->key.hardware_keycode = KeyCode(page, keyValue);
        event->key.state = modifiers;
        gtk_widget_event(page, event.get());
    }
}

}  // namespace

void Tap(GtkWidget* page, Vec2 position) {
    for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        const Event event = NewEvent(page, type);
        Place(event->button, position);
        event->button.button = GDK_BUTTON_PRIMARY;
        gtk_widget_event(page, event.get());
    }
}

void Scroll(GtkWidget* page, Vec2 position, float pixelsDown) {
    // The engine scrolls by this much for each step of a wheel.
    const double pixelsPerStep = std::pow(gtk_widget_get_allocated_height(page), 2.0 / 3);
    const Event event = NewEvent(page, GDK_SCROLL);
    Place(event->scroll, position);
    event->scroll.direction = GDK_SCROLL_SMOOTH;
    event->scroll.delta_y = pixelsDown / pixelsPerStep;
    gtk_widget_event(page, event.get());
}

void Type(GtkWidget* page, std::string_view text) {
    while (!text.empty()) Strike(page, gdk_unicode_to_keyval(PopCharacter(text)), 0);
}

void Press(GtkWidget* page, const std::string& key, bool shift, bool control) {
    Strike(page, gdk_keyval_from_name(key.c_str()), (shift ? GDK_SHIFT_MASK : 0) | (control ? GDK_CONTROL_MASK : 0));
}

}  // namespace Quorvane
