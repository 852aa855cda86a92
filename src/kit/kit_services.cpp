/*
 * Adds two child objects, one for the key record and one whose sound component points to the two
 * audio sources beside it.
 */
#include "kit/kit_services.h"

#include "kit/widgets/ui_inputs.h"
#include "kit/widgets/ui_sounds.h"

namespace Quorvane::Utilities::UI {

void AddKitServices(Object& parent) {
    parent.AddChild("UIInputs").Add<UIInputs>();

    Object& object = parent.AddChild("UISoundEffect");
    UISoundEffect& sounds = object.Add<UISoundEffect>();
    sounds.clickSoundP1 = &object.Add<AudioSource>("ui/click");
    sounds.clickSoundP2 = &object.Add<AudioSource>("ui/change");
}

}  // namespace Quorvane::Utilities::UI
