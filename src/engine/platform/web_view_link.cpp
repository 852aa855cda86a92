/*
 * Sends messages as lines over a socket that is never waited for, and shares pictures through
 * mapped memory. Sent words gather in `outgoing` until the socket takes them; received bytes
 * gather in `incoming` until a line is complete. `Receive` has to be called regularly even when no
 * message is expected, as it also sends leftovers and is the only one to notice that the other end
 * has closed.
 */
#include "engine/platform/web_view_link.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>

#include "base/text.h"
#include "base/url.h"

namespace Quorvane {

// Arguments count from the word after the name: in "load URL AGENT", `Text(0)` is the URL.
std::string WebViewLink::Message::Text(std::size_t argument) const {
    return argument + 1 < words.size() ? words[argument + 1] : std::string();
}

float WebViewLink::Message::Number(std::size_t argument) const {
    const std::string text = Text(argument);
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // Text that is no number leaves 0. The comparison also turns infinities, NaN and huge values
    // into 0, so the result always fits an `int`.
    return std::abs(number) < 1e9f ? number : 0;
}

WebViewLink::WebViewLink(int socket, int memory)
    : socket(socket),
      pixels(mmap(nullptr, kMemoryBytes, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0)),
      open(socket >= 0 && pixels != MAP_FAILED) {
    // The mapping stays valid without its descriptor.
    close(memory);
}

WebViewLink::~WebViewLink() {
    if (pixels != MAP_FAILED) munmap(pixels, kMemoryBytes);
    close(socket);
}

std::vector<WebViewLink::Message> WebViewLink::Receive() {
    Flush();
    Fill();
    std::vector<Message> messages;
    // An unfinished last line stays in `incoming` for a later call.
    for (std::size_t end; (end = incoming.find('\n')) != std::string::npos; incoming.erase(0, end + 1)) {
        Message message;
        // Splitting comes before decoding, so that a space inside a word does not cut it in two.
        for (const auto word : Split({incoming.data(), end}, ' ')) message.words.push_back(PercentDecode(word));
        if (!message.words.empty()) messages.push_back(std::move(message));
    }
    return messages;
}

std::span<Bitmap::Pixel> WebViewLink::Pixels(Int2 size) const {
    // The limit on both sides keeps the span within `kMemoryBytes`.
    if (pixels == MAP_FAILED || std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > kLargestSide) return {};
    return {static_cast<Bitmap::Pixel*>(pixels), static_cast<std::size_t>(size.x) * size.y};
}

void WebViewLink::SendWords(const std::vector<std::string>& words) {
    for (const std::string& word : words) outgoing += PercentEncode(word) + ' ';
    // The space after the last word becomes the end of the line, so there must be at least one
    // word.
    outgoing.back() = '\n';
    Flush();
}

void WebViewLink::Flush() {
    if (outgoing.empty()) return;
    const ssize_t sent = send(socket, outgoing.data(), outgoing.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // The socket may take only a part; the rest stays in front of later messages.
    if (sent > 0) outgoing.erase(0, sent);
}

void WebViewLink::Fill() {
    char buffer[4096];
    ssize_t count = 0;
    while ((count = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) incoming.append(buffer, count);
    // A count of 0 means that the other end has closed. `EAGAIN` only means that nothing more is
    // waiting.
    if (count == 0 || (errno != EAGAIN && errno != EINTR)) open = false;
}

}  // namespace Quorvane
