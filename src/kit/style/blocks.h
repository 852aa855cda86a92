#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "kit/style/look.h"

// What screens are built from, other than controls. Each `Add` makes a named child of `parent`.
namespace Quorvane::Utilities::UI {

// A canvas. What it gives is its safe area, the object that bears `name`.
Object& AddScreen(Object& parent, std::string name, int sortOrder = SortOrder::kScreen);

Object& AddRow(Object& parent, std::string name, const Placement& placement, float spacing = Space::kM,
               Vec2 align = Anchor::kCenter);
Object& AddColumn(Object& parent, std::string name, const Placement& placement, float spacing = Space::kM,
                  Vec2 align = Anchor::kTop);
// In a row or column: takes up the room that is left.
Object& AddSpring(Object& parent);

// A dark, translucent, rounded surface that stops pointers.
Image& DressAsPanel(Object& object, float radius = kPanelRadius);
Object& AddPanel(Object& parent, std::string name, const Placement& placement);
// A lighter surface on a panel: a tile, or a row of a list.
Image& DressAsCard(Object& object);
Object& AddCard(Object& parent, std::string name, const Placement& placement);

// Dims the whole screen, beyond the safe area too, and stops pointers.
Object& AddScrim(Object& parent, std::string name);

struct Dialog {
    Object& root;  // show and hide this
    Object& body;  // a padded column, as high as what is put in it
};
// A centred panel over a scrim, which pops in.
Dialog AddDialog(Object& parent, std::string name, float width);

// By default it takes the width that it is offered and the height that it needs, and shrinks rather than overflow.
Text& AddText(Object& parent, std::string name, std::string text, const TextLook& look,
              const Placement& placement = Sized(kFill, kFit));

Image& AddPicture(Object& parent, std::string name, std::string path, const Placement& placement, Color tint = kWhite);
// The white icons under "icons/ui/", by name.
std::string IconPath(std::string_view icon);

// Gives the moving part: set its `fillAmount`.
Image& AddBar(Object& parent, std::string name, Color color, const Placement& placement);
Object& AddSpinner(Object& parent, std::string name, const Placement& placement = Sized(kTouchSize, kTouchSize));

// Gives the content, which still needs a layout: a column, a row or a grid.
Object& AddScrollView(Object& parent, std::string name, const Placement& placement, bool vertical = true);
// A vertical one whose content is a column.
Object& AddScrollList(Object& parent, std::string name, const Placement& placement, float spacing = Space::kS);

}  // namespace Quorvane::Utilities::UI
