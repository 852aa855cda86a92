/*
 * Runs a private Xvfb server and works it as a person would. The constructor starts the server and
 * waits for its display number, which Environment passes on to xdotool and to the programs being
 * tested. Input goes in through short-lived xdotool processes, while pictures are decoded from the
 * file in which the server keeps its screen memory.
 */
#include "support/desktop.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <cstring>
#include <regex>
#include <thread>

#include "base/files.h"
#include "support/device.h"

namespace Quorvane::Testing {
namespace {

// The server picks a free display number itself, and prints it once it takes clients.
std::vector<std::string> ServerCommand(Int2 size, const std::filesystem::path& folder) {
    // AwaitDisplay reads the number from standard output, hence descriptor 1. Without -noreset the
    // server would reset itself whenever its last client left, as an xdotool run may be.
    return {"Xvfb",   "-displayfd", "1",        "-screen",   "0",         fmt::format("{}x{}x24", size.x, size.y),
            "-fbdir", folder,       "-noreset", "-nocursor", "-nolisten", "tcp"};
}

std::string AwaitDisplay(const Process& server) {
    std::string output;
    std::smatch number;
    const auto announced = [&] {
        // The closing line break is required so that a half-written number is not taken: "1" has
        // to wait until "12\n" is complete. `number` points into `output`, so both live outside
        // the lambda.
        return std::regex_search(output = server.Output(), number, std::regex("(^|\n)(\\d+)\n"));
    };
    if (!PollUntil(announced, Desktop::kPatienceSeconds)) throw std::runtime_error("Xvfb did not start: " + output);
    return ":" + number.str(2);
}

// The server's memory is an XWD file: a header of big-endian words, a palette, and rows of blue, green, red and a gap.
Bitmap DecodeScreen(const std::string& dump, Int2 size) {
    std::uint32_t header[25];
    std::memcpy(header, dump.data(), sizeof header);
    // Word 0 is the header's own length and word 19 the number of palette entries, of 12 bytes
    // each. A header of 160 bytes with 256 entries puts the first pixel at 160 + 3072 = 3232.
    const std::size_t start = ntohl(header[0]) + ntohl(header[19]) * 12;
    Bitmap picture(size);
    std::memcpy(picture.pixels.data(), dump.data() + start, picture.pixels.size() * sizeof(Bitmap::Pixel));
    // The raw copy left blue in `r` and red in `b`, so they change places. The gap byte carries no
    // alpha, so it becomes opaque.
    for (Bitmap::Pixel& pixel : picture.pixels) pixel = {pixel.b, pixel.g, pixel.r, 255};
    return picture;
}

}  // namespace

// Members are initialised in the order of their declaration: the folder must exist before the
// server is told to write there, and the server must run before its display can be read.
Desktop::Desktop(Int2 size) : size(size), server(ServerCommand(size, folder.path)), display(AwaitDisplay(server)) {}

std::vector<std::string> Desktop::Environment() const {
    const std::string home = folder.path;
    return {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "GDK_BACKEND=x11", "HOME=" + home, "XDG_RUNTIME_DIR=" + home,
            "XDG_DATA_HOME=" + home + "/data", "XDG_CACHE_HOME=" + home + "/cache",
            "DBUS_SESSION_BUS_ADDRESS=disabled:", "ALSOFT_DRIVERS=null",
            // Without a window manager a click is what focuses a window, and it must still count.
            "SDL_MOUSE_FOCUS_CLICKTHROUGH=1"};
}

std::string Desktop::SizeOption() const {
    return fmt::format("--size={}x{}", size.x, size.y);
}

void Desktop::Click(Int2 position) const {
    Xdotool({"mousemove", std::to_string(position.x), std::to_string(position.y), "click", "1"});
}

void Desktop::Drag(Int2 from, Int2 to) const {
    Xdotool({"mousemove", std::to_string(from.x), std::to_string(from.y), "mousedown", "1"});
    // Passing through the middle gives the program movement with the button held, not a single
    // jump: (100, 100) to (300, 200) goes by way of (200, 150).
    for (const Int2 point : {(from + to) / 2, to})
        Xdotool({"mousemove", std::to_string(point.x), std::to_string(point.y)});
    Xdotool({"mouseup", "1"});
}

void Desktop::Type(const std::string& text) const {
    // The "--" ends the options, so text that starts with a dash is typed too.
    Xdotool({"type", "--", text});
}

void Desktop::Press(const std::string& key) const {
    Xdotool({"key", key});
}

void Desktop::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(std::move(arguments), Environment());
    if (tool.Wait(kPatienceSeconds) != 0) throw std::runtime_error("xdotool failed: " + tool.Output());
}

Bitmap Desktop::TakePicture() const {
    return DecodeScreen(ReadFile(folder / "Xvfb_screen0").value(), size);
}

void Desktop::SavePicture(const std::string& name) const {
    KeepPicture(TakePicture(), name);
}

bool Desktop::WaitForPicture(const std::function<bool(const Bitmap&)>& condition) const {
    const auto holds = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));  // leaves the processor to the program
        return condition(TakePicture());
    };
    return PollUntil(holds, kPatienceSeconds);
}

}  // namespace Quorvane::Testing
