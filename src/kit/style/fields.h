#pragma once

#include "engine/ui/controls/dropdown.h"
#include "kit/style/look.h"
#include "kit/widgets/ui_options.h"

// The controls that hold a value.
namespace Quorvane::Utilities::UI {

// `icon` names one of `IconPath`'s.
UIInputField& AddInputField(Object& parent, std::string name, std::string placeholder,
                            const Placement& placement = Sized(kFill, kTouchSize), std::string_view icon = {});
Toggle& AddToggle(Object& parent, std::string name, std::string caption,
                  const Placement& placement = Sized(kFit, kTouchSize));
// From 0 to 1 until told otherwise, with its value on the right.
UISlider& AddSlider(Object& parent, std::string name, const Placement& placement = Sized(kFill, kTouchSize));
// Its open list's rows are named after their options.
Dropdown& AddDropdown(Object& parent, std::string name, const Placement& placement = Sized(kFill, kTouchSize));
// Its arrows are named "Prev" and "Next".
UIOptions& AddOptions(Object& parent, std::string name, const Placement& placement = Sized(kFill, kTouchSize));

}  // namespace Quorvane::Utilities::UI
