/*
 * Draws a widget in an offscreen window and hands its picture to the game through the link's
 * pixels. Damage and the game's word that it has taken a picture both end in Publish, which copies
 * only when something has changed and the game holds no picture. Damage in between just leaves a
 * flag set, so the game gets the newest state and skips the steps before it.
 */
#include "webview/surface.h"

namespace Quorvane {
namespace {

void Copy(cairo_surface_t* source, Int2 size, std::span<Bitmap::Pixel> pixels) {
    cairo_surface_t* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                  CAIRO_FORMAT_RGB24, size.x, size.y, size.x * 4);
    cairo_t* painter = cairo_create(target);
    cairo_set_source_surface(painter, source, 0, 0);
    // Replaces the pixels outright; the default operator would blend over what they held before.
    cairo_set_operator(painter, CAIRO_OPERATOR_SOURCE);
    cairo_paint(painter);
    cairo_destroy(painter);
    cairo_surface_destroy(target);
    // Cairo writes blue first.
    for (Bitmap::Pixel& pixel : pixels) pixel = {pixel.b, pixel.g, pixel.r, 255};
}

// The event must go to the widget: sent to the offscreen window, it kills the process.
void GiveFocus(GtkWidget* widget) {
    gtk_widget_grab_focus(widget);
    GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
    // The event owns a reference to its window, which gdk_event_free drops, so one is taken for it
    // here.
    event->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    event->focus_change.in = true;
    gtk_widget_send_focus_change(widget, event);
    gdk_event_free(event);
}

}  // namespace

Surface::Surface(WebViewLink& link) : link(link) {
    g_signal_connect(window, "damage-event", G_CALLBACK(OnDamage), this);
}

void Surface::Show(GtkWidget* widget) {
    // A GtkBin holds one child, so the old one has to leave first.
    if (GtkWidget* shown = gtk_bin_get_child(GTK_BIN(window))) gtk_container_remove(GTK_CONTAINER(window), shown);
    gtk_container_add(GTK_CONTAINER(window), widget);
    gtk_widget_show_all(window);
    GiveFocus(widget);
}

// An offscreen window is always as large as it asks to be.
void Surface::Resize(Int2 size) {
    gtk_widget_set_size_request(window, size.x, size.y);
}

void Surface::PictureTaken() {
    gameHasPicture = false;
    Publish();
}

gboolean Surface::OnDamage(GtkWidget*, GdkEvent*, Surface* self) {
    self->changed = true;
    self->Publish();
    return false;
}

void Surface::Publish() {
    const Int2 size(gtk_widget_get_allocated_width(window), gtk_widget_get_allocated_height(window));
    const auto pixels = link.Pixels(size);
    // Returning here leaves the flag as it is, so a change still waits for the next damage or
    // PictureTaken.
    if (!changed || gameHasPicture || pixels.empty()) return;
    Copy(gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window)), size, pixels);
    changed = false;
    gameHasPicture = true;
    link.Send("picture", size.x, size.y);
}

}  // namespace Quorvane
