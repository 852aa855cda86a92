#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace Quorvane {

class Content;

// An Ogg Vorbis file of one or two channels.
class SoundClip {
public:
    static SoundClip Load(Content& content, const std::string& path);
    // "ui/click" is the file "sounds/ui/click.ogg".
    static std::string PathOf(const std::string& name) { return "sounds/" + name + ".ogg"; }

    // Interleaved. A long clip is decoded on another thread, and gives nothing until that is done.
    const std::vector<std::int16_t>* Samples() const;

    int channels = 0;
    int sampleRate = 0;
    float seconds = 0;

private:
    std::string file;
    mutable std::shared_future<std::vector<std::int16_t>> samples;
};

}  // namespace Quorvane
