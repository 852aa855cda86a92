/*
 * Wraps OpenAL: one card, a buffer for each clip and a source, here called a channel, for each
 * sound. The order for a channel is Start, Adjust, Play, then Release. Those after Start are
 * static, because they act on whichever context is current, which Card sets when it is built.
 */
#include "engine/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/sound_clip.h"

namespace Quorvane {
namespace {

// Within this many metres a sound is at its loudest; beyond, it falls off gently, so that a far shot is still heard.
constexpr float kFullVolumeDistance = 7;
constexpr float kRolloff = 0.6f;

// On a machine without a card the system's sound libraries each complain on the terminal.
ALCdevice* OpenDeviceQuietly() {
    // The error stream is pointed at nothing and then put back. This holds for the whole process,
    // so what other threads write there in between is lost too.
    const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device;
}

}  // namespace

struct Speakers::Card {
    Card(ALCdevice* device, const int* attributes)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr) {
        alcMakeContextCurrent(context);
    }

    ~Card() {
        // OpenAL wants this order: a context must not be current when it is destroyed, and a
        // device closes only once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

Speakers::Speakers(std::unique_ptr<Card> card) : card(std::move(card)) {}

std::unique_ptr<Speakers> Speakers::Open() {
    const int attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Adopt(std::make_unique<Card>(OpenDeviceQuietly(), attributes));
}

std::unique_ptr<Speakers> Speakers::OpenLoopback() {
    // Pairs of name and value, ended by 0. The format must match what RenderLoopback reads: two
    // floats a frame at kLoopbackRate.
    const int attributes[] = {ALC_OUTPUT_LIMITER_SOFT,
                              ALC_TRUE,
                              ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              kLoopbackRate,
                              0};
    return Adopt(std::make_unique<Card>(alcLoopbackOpenDeviceSOFT(nullptr), attributes));
}

std::unique_ptr<Speakers> Speakers::Adopt(std::unique_ptr<Card> card) {
    // Without a context the card is destroyed on return, which closes any device that did open.
    return std::unique_ptr<Speakers>(card->context ? new Speakers(std::move(card)) : nullptr);
}

Speakers::~Speakers() {
    // Runs before the `card` member goes, while the context still exists. OpenAL does not delete a
    // buffer that a source still uses, so channels have to be released earlier.
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

unsigned Speakers::Start(const SoundClip& clip, bool loop) {
    // Samples are uploaded once for each clip and found again by its address, so a clip must stay
    // alive and in place as long as the speakers do.
    const auto [entry, isNew] = buffers.try_emplace(&clip);
    if (isNew) {
        const auto& samples = *clip.Samples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip.sampleRate);
    }
    ALuint channel = 0;
    alGenSources(1, &channel);
    // OpenAL leaves the zero when it has no source to give. The buffer stays for the next try.
    if (channel == 0) return 0;
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(entry->second));
    alSourcei(channel, AL_LOOPING, loop);
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(channel, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
    // By OpenAL's default falloff, a sound 42 metres away has the gain 7 / (7 + 0.6 * 35) = 0.25.
    alSourcef(channel, AL_ROLLOFF_FACTOR, kRolloff);
    return channel;
}

void Speakers::Adjust(unsigned channel, float gain, float pitch, std::optional<Vec3> offset) {
    alSourcef(channel, AL_GAIN, gain);
    alSourcef(channel, AL_PITCH, pitch);
    // With no offset the sound sits on the listener, where distance takes nothing from it.
    const Vec3 place = offset.value_or(Vec3(0));
    // The library's listener looks along -Z.
    alSource3f(channel, AL_POSITION, place.x, place.y, -place.z);
}

void Speakers::Play(unsigned channel) {
    alSourcePlay(channel);
}

bool Speakers::IsPlaying(unsigned channel) {
    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Speakers::Release(unsigned channel) {
    alDeleteSources(1, &channel);
}

std::vector<float> Speakers::RenderLoopback(float seconds) {
    // Half a second is 22050 frames and so 44100 floats. Each call carries on where the last one
    // ended.
    const int frames = static_cast<int>(seconds * kLoopbackRate);
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(card->device, mix.data(), frames);
    return mix;
}

}  // namespace Quorvane
