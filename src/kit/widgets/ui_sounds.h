#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"

namespace Quorvane::Utilities::UI {

// The two sounds that all widgets share.
class UISoundEffect final : public Singleton<UISoundEffect> {
public:
    // Both are silent on a device without one.
    static void PlayClick();
    static void PlayChange();

    AudioSource* clickSoundP1 = nullptr;  // buttons and clickable texts
    AudioSource* clickSoundP2 = nullptr;  // option cyclers, sliders and copying

private:
    void OnWake() override { BecomeLastingInstance(); }
};

}  // namespace Quorvane::Utilities::UI

namespace Quorvane::Vantrel {

// For a button with a sound of its own.
class ClickSound final : public Component {
public:
    explicit ClickSound(AudioSource& audioSource) : audioSource(audioSource) {}

    void PlayClickSound() { audioSource->Play(); }

private:
    Handle<AudioSource> audioSource;
};

}  // namespace Quorvane::Vantrel
