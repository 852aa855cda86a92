#pragma once

#include <fmt/core.h>

#include <span>
#include <string>
#include <vector>

#include "engine/platform/bitmap.h"

namespace Quorvane {

// One end of the line between a game and its vantrel-webview process: a socket for messages and shared memory for the
// picture. A message is a line of percent-encoded words.
//
//   to the helper    open SCHEME SCRIPT WINDOWS COOKIES, load URL AGENT, size W H ZOOM, tap X Y, scroll X Y PIXELS,
//                    type TEXT, press KEY SHIFT CONTROL, taken
//   to the game      picture W H, message TEXT, error CODE TEXT
//
// From "picture" until "taken" the memory is the game's, so it never sees half of a picture.
class WebViewLink {
public:
    // Where the helper finds its ends.
    static constexpr int kHelperSocket = 3;
    static constexpr int kHelperMemory = 4;
    static constexpr int kLargestSide = 4096;
    static constexpr std::size_t kMemoryBytes = sizeof(Bitmap::Pixel) * kLargestSide * kLargestSide;

    // Missing words read as empty, and as 0.
    struct Message {
        const std::string& Name() const { return words.front(); }
        std::string Text(std::size_t argument) const;
        float Number(std::size_t argument) const;

        std::vector<std::string> words;
    };

    // Takes over both descriptors. With a bad one it is closed from the start.
    WebViewLink(int socket, int memory);
    WebViewLink(const WebViewLink&) = delete;
    ~WebViewLink();

    // Neither of these blocks; what the socket will not take yet goes with a later call.
    void Send(const auto&... words) { SendWords({fmt::format("{}", words)...}); }
    std::vector<Message> Receive();

    bool IsOpen() const { return open; }
    // Rows without gaps, from the top. Empty for a size that does not fit.
    std::span<Bitmap::Pixel> Pixels(Int2 size) const;

private:
    void SendWords(const std::vector<std::string>& words);
    void Flush();
    void Fill();

    int socket;
    void* pixels;
    bool open;
    std::string incoming, outgoing;
};

}  // namespace Quorvane
