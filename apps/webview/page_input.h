#pragma once

#include <gtk/gtk.h>

#include <string>

#include "base/math.h"

// Hands a page the game's input as if it came from a mouse and a keyboard. Positions are pixels from the top left.
namespace Quorvane {

void Tap(GtkWidget* page, Vec2 position);
void Scroll(GtkWidget* page, Vec2 position, float pixelsDown);
void Type(GtkWidget* page, std::string_view text);
void Press(GtkWidget* page, const std::string& key, bool shift, bool control);

}  // namespace Quorvane
