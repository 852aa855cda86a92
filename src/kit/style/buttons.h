#pragma once

#include "engine/ui/controls/joystick.h"
#include "kit/style/look.h"
#include "kit/widgets/widgets.h"

namespace Quorvane::Utilities::UI {

enum class ButtonKind {
    Primary,  // violet: the thing to press next
    Secondary,
    Reward,  // gold: claiming and buying
    Danger,  // leaving and deleting
    Glass,   // over a match
    Quiet,   // no face until it is touched
    Tab,     // quiet, and violet while it is selected
};

// Makes any object a button that dips, lights its edge and clicks; for tiles and rows.
UIButton& MakeButton(Object& object, float radius = kControlRadius);

// `icon` names one of `IconPath`'s, shown before the caption.
UIButton& AddButton(Object& parent, std::string name, std::string caption, ButtonKind kind,
                    const Placement& placement = Sized(kFill, kTouchSize), std::string_view icon = {});
// Round. A caption hangs beneath it.
UIButton& AddIconButton(Object& parent, std::string name, std::string_view icon, ButtonKind kind,
                        const Placement& placement = Sized(kTouchSize, kTouchSize), std::string caption = {});
// Gives a button another kind's face.
void Restyle(UIButton& button, ButtonKind kind);

UIText& AddLink(Object& parent, std::string name, std::string text,
                const Placement& placement = Sized(kFit, kTouchSize));

Joystick& AddJoystick(Object& parent, std::string name, const Placement& placement);

}  // namespace Quorvane::Utilities::UI
