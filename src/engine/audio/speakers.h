#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/math.h"

namespace Quorvane {

class SoundClip;

// The sound card. A process has at most one open.
class Speakers {
public:
    static constexpr int kLoopbackRate = 44100;

    // Both give nothing when there is no card, and the game then plays in silence.
    static std::unique_ptr<Speakers> Open();
    // Plays nowhere: its mix is read with `RenderLoopback`.
    static std::unique_ptr<Speakers> OpenLoopback();
    Speakers(const Speakers&) = delete;
    ~Speakers();

    // The clip's samples must be ready. Gives the channel, or 0 when all are busy.
    unsigned Start(const SoundClip& clip, bool loop);
    // `offset` is from the listener, in its frame; without one the sound has no place.
    static void Adjust(unsigned channel, float gain, float pitch, std::optional<Vec3> offset);
    static void Play(unsigned channel);
    static bool IsPlaying(unsigned channel);
    static void Release(unsigned channel);

    // Interleaved stereo, -1..1.
    std::vector<float> RenderLoopback(float seconds);

private:
    struct Card;

    explicit Speakers(std::unique_ptr<Card> card);
    static std::unique_ptr<Speakers> Adopt(std::unique_ptr<Card> card);

    std::unique_ptr<Card> card;
    std::map<const SoundClip*, unsigned> buffers;
};

}  // namespace Quorvane
