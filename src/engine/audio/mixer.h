#pragma once

#include <optional>
#include <set>
#include <string>

#include "base/signal.h"
#include "engine/scene/object.h"

namespace Quorvane {

class SoundClip;
class Speakers;

enum class Bus { Sfx, Music };

struct Sound {
    std::string clip;  // its name under "sounds/", without the ending
    Bus bus = Bus::Sfx;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float fadeSeconds = 0;  // in, and out when it is stopped
};

// Everything that a device plays. With no `Speakers` provided it keeps the same books in silence.
class Mixer : public Tracked {
public:
    // The level at which a bus plays at full scale. The mixer keeps that headroom, so nothing clips there.
    static constexpr float kLoudestDecibels = 20;
    static constexpr float kSilentDecibels = -80;

    Mixer();
    ~Mixer() override;

    // The parameters are "SFX_Volume" and "Music_Volume", in decibels. Another name gives false or nothing.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    // A sound with a `place` is heard from there; with a `source` too, it follows that and can be stopped by it.
    // A clip that cannot be loaded is logged once and plays nothing.
    void Play(const Sound& sound, std::optional<Vec3> place = {}, const Component* source = nullptr);
    void Stop(const Component& source);
    bool IsPlaying(const Component& source) const;

    // The ears; the main camera, as a rule.
    Handle<Object> listener;
    Signal<const Sound&> onPlay;

private:
    struct Voice {
        Sound sound;
        const SoundClip* clip;
        std::optional<Vec3> place;
        Handle<const Component> source;
        float secondsLeft;
        float fade = 0;
        bool stopping = false;
        unsigned channel = 0;
    };

    const SoundClip* FindClip(const std::string& name);
    void Update();
    bool Advance(Voice& voice, float seconds) const;  // false once it has ended
    bool KeepAudible(Voice& voice) const;             // likewise

    Speakers* speakers;
    float levels[2] = {kLoudestDecibels, kLoudestDecibels};
    std::vector<Voice> voices;
    std::set<std::string> broken;
};

// For sounds that nobody needs to stop: of the interface, or at a point of the world.
void PlaySound(const std::string& clip, float volume = 1);
void PlaySoundAt(const std::string& clip, Vec3 place, float volume = 1);

}  // namespace Quorvane
