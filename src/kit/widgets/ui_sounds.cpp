/*
 * Plays the two shared widget sounds through the singleton, and stays silent while there is no
 * instance.
 */
#include "kit/widgets/ui_sounds.h"

namespace Quorvane::Utilities::UI {

void UISoundEffect::PlayClick() {
    if (const UISoundEffect* sounds = instance()) sounds->clickSoundP1->Play();
}

void UISoundEffect::PlayChange() {
    if (const UISoundEffect* sounds = instance()) sounds->clickSoundP2->Play();
}

}  // namespace Quorvane::Utilities::UI
