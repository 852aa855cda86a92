/*
 * Checks an Ogg Vorbis file on loading but keeps it compressed, and decodes it when its samples
 * are first asked for. Load reads the format and length from the stream, which the mixer needs
 * even in silence. Samples then starts one decoding, whose result the clip keeps and hands out by
 * pointer.
 */
#include "engine/audio/sound_clip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "base/thread.h"
#include "engine/content/content.h"

namespace Quorvane {
namespace {

constexpr float kLongestDecodedInAFrame = 4;
constexpr float kLongestClip = 600;

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

Decoder Open(const std::string& file) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    // The decoder reads straight from the string's memory, so `file` must outlive it unchanged.
    return {stb_vorbis_open_memory(bytes, static_cast<int>(file.size()), nullptr, nullptr), stb_vorbis_close};
}

// A whole stream ends with a whole page that says so.
bool IsWhole(std::string_view file) {
    constexpr std::size_t kHeaderSize = 27;
    constexpr int kLastPage = 4;
    while (file.size() >= kHeaderSize && file.starts_with("OggS")) {
        const std::size_t segments = static_cast<unsigned char>(file[kHeaderSize - 1]);
        // A page is its header, a table of segment lengths, and the segments. Lengths of 255 and
        // 45 make 27 + 2 + 300 = 329 bytes. A page that runs past the end of the file means it was
        // cut short.
        std::size_t pageSize = kHeaderSize + segments;
        for (const char length : file.substr(kHeaderSize, segments)) pageSize += static_cast<unsigned char>(length);
        if (pageSize >= file.size()) return pageSize == file.size() && file[5] & kLastPage;
        file.remove_prefix(pageSize);
    }
    return false;
}

std::vector<std::int16_t> Decode(const std::string& file, int channels) {
    const Decoder decoder = Open(file);
    // The library counts samples for each channel, so one second of stereo at 44100 needs 88200
    // values.
    std::vector<std::int16_t> samples(std::size_t{stb_vorbis_stream_length_in_samples(decoder.get())} * channels);
    stb_vorbis_get_samples_short_interleaved(decoder.get(), channels, samples.data(), static_cast<int>(samples.size()));
    return samples;
}

}  // namespace

SoundClip SoundClip::Load(Content& content, const std::string& path) {
    SoundClip clip;
    clip.file = content.Read(path);
    const Decoder decoder = IsWhole(clip.file) ? Open(clip.file) : Decoder(nullptr, stb_vorbis_close);
    if (!decoder) throw ContentError(path, "this is not a whole Ogg Vorbis file");

    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    clip.channels = info.channels;
    clip.sampleRate = static_cast<int>(info.sample_rate);
    clip.seconds = stb_vorbis_stream_length_in_seconds(decoder.get());
    if (clip.channels > 2 || !(clip.seconds > 0 && clip.seconds < kLongestClip)) {
        throw ContentError(path, "a sound has one or two channels and lasts under ten minutes");
    }
    return clip;
}

const std::vector<std::int16_t>* SoundClip::Samples() const {
    if (!samples.valid()) {
        // Copies what it needs, so that a task on another thread does not depend on the clip
        // staying alive.
        const auto decode = [file = file, channels = channels] { return Decode(file, channels); };
        samples = seconds > kLongestDecodedInAFrame ? StartTask(decode) : std::async(std::launch::deferred, decode);
    }
    // A short clip's deferred task never reports a timeout, so `get` decodes it here and now. A
    // long one reports timeouts until its thread is done.
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout ? nullptr : &samples.get();
}

}  // namespace Quorvane
