#pragma once

#include <gtk/gtk.h>

#include "engine/platform/web_view_link.h"

namespace Quorvane {

// A window that nobody sees, whose picture goes to the game whenever it changes.
class Surface {
public:
    explicit Surface(WebViewLink& link);
    Surface(const Surface&) = delete;

    // Takes the place of the widget shown so far, and gets the keyboard.
    void Show(GtkWidget* widget);
    void Resize(Int2 size);
    void PictureTaken();

private:
    static gboolean OnDamage(GtkWidget*, GdkEvent*, Surface* self);
    void Publish();

    WebViewLink& link;
    GtkWidget* window = gtk_offscreen_window_new();
    bool changed = false;
    bool gameHasPicture = false;
};

}  // namespace Quorvane
