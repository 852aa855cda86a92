/*
 * Hands an object's sounds to the mixer, naming itself as their source, which is how the mixer
 * later finds them to stop, query or move them.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/app.h"

namespace Quorvane {

constexpr float kMusicFadeSeconds = 1.2f;

void AudioSource::Play() {
    // Has to come first: it marks every voice of this source as stopping, and would take the new
    // one too.
    Stop();
    Emit(*this);
}

void AudioSource::PlayOneShot(const std::string& otherClip) {
    Emit({.clip = otherClip, .bus = bus, .volume = volume, .pitch = pitch});
}

void AudioSource::Stop() {
    Service<Mixer>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Service<Mixer>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    if (loop) Stop();
}

void AudioSource::Emit(Sound sound) const {
    // A loop is refused on a hidden object, since the OnDisable that would stop it has already
    // passed.
    if (sound.loop && !(IsAlive() && GetObject().IsShown())) return;
    if (pitchVariation > 0) sound.pitch *= 1 + Chance().Range(-pitchVariation, pitchVariation);
    Service<Mixer>().Play(sound, placing == kInWorld ? std::optional(GetObject().Position()) : std::nullopt, this);
}

AudioSource& AddMusic(Object& object, std::string clip) {
    const BuildScope scope;
    AudioSource& source = object.Add<AudioSource>(std::move(clip));
    source.bus = Bus::Music;
    source.loop = source.playOnEnable = true;
    source.fadeSeconds = kMusicFadeSeconds;
    return source;
}

}  // namespace Quorvane
