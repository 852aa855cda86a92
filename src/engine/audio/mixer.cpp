/*
 * Keeps a list of voices and brings each up to date once a frame. Play only adds a voice and Stop
 * only marks one; Update then fades it, starts its channel when the samples are ready, adjusts it,
 * and removes it when it ends. A voice with channel 0 has not started. Without speakers a
 * countdown decides when it ends.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/speakers.h"
#include "engine/content/content.h"

namespace Quorvane {
namespace {

// In the order of Bus, because SetFloat finds a level by its place here and KeepAudible by the
// sound's bus.
constexpr std::string_view kParameters[] = {"SFX_Volume", "Music_Volume"};
// Leaves room for several sounds at once before the limiter has to act.
constexpr float kFullScale = 0.7f;
// Too short to hear as a fade, long enough to take the click out of a stop.
constexpr float kShortestFade = 0.03f;

float GainOf(float decibels) {
    if (decibels <= Mixer::kSilentDecibels) return 0;
    // Full scale is at 20 decibels, so 20 gives 0.7, 0 gives 0.07, and anything higher is held at
    // 0.7.
    return kFullScale * std::pow(10.f, std::min(decibels - Mixer::kLoudestDecibels, 0.f) / 20);
}

}  // namespace

Mixer::Mixer() : speakers(FindService<Speakers>()) {
    App::Current().During(Phase::Present).Connect(this, &Mixer::Update);
}

Mixer::~Mixer() {
    for (const Voice& voice : voices) {
        if (voice.channel) Speakers::Release(voice.channel);
    }
}

bool Mixer::SetFloat(std::string_view parameter, float decibels) {
    const auto* found = std::ranges::find(kParameters, parameter);
    if (found != std::end(kParameters)) levels[found - kParameters] = decibels;
    return found != std::end(kParameters);
}

std::optional<float> Mixer::GetFloat(std::string_view parameter) const {
    const auto* found = std::ranges::find(kParameters, parameter);
    return found == std::end(kParameters) ? std::nullopt : std::optional(levels[found - kParameters]);
}

void Mixer::Play(const Sound& sound, std::optional<Vec3> place, const Component* source) {
    // Listeners are told before the clip is looked up, so they also hear of sounds whose clip
    // fails to load.
    onPlay.Emit(sound);
    const SoundClip* clip = FindClip(sound.clip);
    if (clip)
        voices.push_back({sound, clip, place, source, clip->seconds / sound.pitch, sound.fadeSeconds > 0 ? 0.f : 1.f});
}

void Mixer::Stop(const Component& source) {
    // The voice stays in the list while it fades out, though IsPlaying denies it from now on.
    for (Voice& voice : voices) voice.stopping |= voice.source == &source;
}

bool Mixer::IsPlaying(const Component& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source && !voice.stopping; });
}

const SoundClip* Mixer::FindClip(const std::string& name) {
    if (name.empty() || broken.contains(name)) return nullptr;
    try {
        return &LoadAsset<SoundClip>(SoundClip::PathOf(name));
    } catch (const ContentError& error) {
        WriteLog(LogKind::Exception, error.what());
        // Remembered so that later calls neither try the file again nor repeat the log entry.
        broken.insert(name);
        return nullptr;
    }
}

void Mixer::Update() {
    std::erase_if(voices, [&](Voice& voice) {
        // The step is capped, so a long stall cannot swallow a whole fade or much of a silent
        // voice's time.
        const bool ended = !Advance(voice, std::min(Time().realDeltaTime, Clock::kLongestFrame));
        if (ended && voice.channel) Speakers::Release(voice.channel);
        return ended;
    });
}

bool Mixer::Advance(Voice& voice, float seconds) const {
    voice.fade =
        MoveTowards(voice.fade, voice.stopping ? 0 : 1, seconds / std::max(voice.sound.fadeSeconds, kShortestFade));
    if (voice.stopping && voice.fade == 0) return false;
    if (speakers) return KeepAudible(voice);
    // Counts real seconds, as Play has divided the length by the pitch: 3 seconds at pitch 1.5
    // last 2.
    voice.secondsLeft -= seconds;
    return voice.sound.loop || voice.secondsLeft > 0;
}

bool Mixer::KeepAudible(Voice& voice) const {
    const bool starting = voice.channel == 0;
    // Still decoding, so the voice is kept and tried again next frame. Its fade runs on meanwhile,
    // and a stop can end it before it is heard.
    if (starting && !voice.clip->Samples()) return true;
    if (starting) voice.channel = speakers->Start(*voice.clip, voice.sound.loop);
    if (voice.channel == 0) return false;

    if (voice.place && voice.source) voice.place = voice.source->GetObject().Position();
    std::optional<Vec3> offset;
    // Turned into the listener's own frame, as the speakers' listener never moves. With no
    // listener the sound is played without a place.
    if (voice.place && listener) offset = Inverse(listener->Rotation()) * (*voice.place - listener->Position());
    const float gain = voice.sound.volume * voice.fade * GainOf(levels[static_cast<int>(voice.sound.bus)]);
    Speakers::Adjust(voice.channel, gain, voice.sound.pitch, offset);

    // Only after Adjust, or the first moment would sound at the wrong volume and place.
    if (starting) Speakers::Play(voice.channel);
    return Speakers::IsPlaying(voice.channel);
}

void PlaySound(const std::string& clip, float volume) {
    Service<Mixer>().Play({.clip = clip, .volume = volume});
}

void PlaySoundAt(const std::string& clip, Vec3 place, float volume) {
    Service<Mixer>().Play({.clip = clip, .volume = volume}, place);
}

}  // namespace Quorvane
