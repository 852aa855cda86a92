#pragma once

#include "engine/audio/mixer.h"

namespace Quorvane {

// A sound that belongs to an object. When the object is hidden a loop stops, and any other sound plays to its end.
class AudioSource final : public Component, public Sound {
public:
    enum Placing {
        kFlat,     // the interface, music
        kInWorld,  // heard from its object; needs a clip of one channel
    };

    explicit AudioSource(std::string clipName, Placing placing = kFlat)
        : Sound{std::move(clipName)}, placing(placing) {}

    // From the start, in place of what it was playing.
    void Play();
    // On top of what it is playing.
    void PlayOneShot(const std::string& otherClip);
    void Stop();
    bool IsPlaying() const;

    const Placing placing;
    bool playOnEnable = false;
    float pitchVariation = 0;  // each time, up to this share higher or lower

private:
    void OnEnable() override;
    void OnDisable() override;
    void Emit(Sound sound) const;
};

// A loop on the music bus that fades in when its object is shown and out when it goes.
AudioSource& AddMusic(Object& object, std::string clip);

}  // namespace Quorvane
