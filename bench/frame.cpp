/*
 * Times the drawing of a match in an offscreen window, or saves pictures of it. Measure draws each
 * stop of the tour once, times frames until the seconds are up, and then runs frames on a thread
 * without GL to find what the logic alone costs. SavePictures goes through the same stops and then
 * the camera marks, and steps the match without drawing before each capture. Both work on one tour
 * and its app.
 */
#include "frame.h"

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <numeric>

#include "engine/platform/window.h"
#include "engine/render/frame.h"
#include "engine/render/scene_view.h"
#include "match_tour.h"

namespace Quorvane::Bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Int2 kSize{1280, 720};
constexpr int kFramesPerView = 75;

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

class FrameBench {
public:
    explicit FrameBench(const FrameOptions& options) : options(options) {}

    void Measure() {
        // What a view costs only at its first drawing falls here, ahead of the timing.
        for (int view = 0; view < MatchTour::kStops; ++view) {
            tour.RunFrom(view);
            Frame();
        }
        if (options.smash) tour.SmashLargestChain();
        // Waits for the drawing so far, which would otherwise count towards the first timed frame.
        glFinish();
        Service<DrawCounts>() = {};
        std::vector<double> times = TimeFrames();
        // Copied before LogicSeconds runs, since its frames go through DrawFrame too and are not
        // among those that the totals are divided by.
        const DrawCounts counts = Service<DrawCounts>();
        const double total = std::reduce(times.begin(), times.end());
        std::ranges::sort(times);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // With 500 frames the p99 is entry 495 of the sorted times. Linux reports peak memory in
        // kilobytes, hence the division by 1024.
        fmt::print("fps={:.1f} p99_ms={:.1f} logic_ms={:.2f} triangles={} draw_calls={} rss_mb={}\n",
                   static_cast<double>(times.size()) / total, times[times.size() * 99 / 100] * 1000,
                   LogicSeconds() * 1000, counts.triangles / times.size(), counts.drawCalls / times.size(),
                   usage.ru_maxrss / 1024);
    }

    void SavePictures() {
        std::filesystem::create_directories(options.pictures);
        for (int view = 0; view < MatchTour::kStops; ++view) {
            tour.RunFrom(view);
            SavePicture(fmt::format("follow_{}", view), CaptureFrame);
        }
        for (const std::string& mark : tour.CameraMarks()) {
            tour.LookFrom(mark);
            SavePicture(mark, [] { return CaptureWorld(kSize); });
        }
    }

private:
    // As the game runs one: the step goes on while the other threads finish the frame before, which is shown then.
    void Frame(bool shown = false) {
        // Frames 0, 75 and 150 start views 0, 1 and 2. The number is not wrapped here, so it grows
        // for as long as the clock does.
        if (app.clock.frame % kFramesPerView == 0) tour.RunFrom(static_cast<int>(app.clock.frame / kFramesPerView));
        tour.Step();
        glFinish();
        if (shown) window.Present(false);
        DrawFrame({.size = kSize});
    }

    // The last frame's time takes in its finish.
    std::vector<double> TimeFrames() {
        std::vector<double> times;
        // One frame runs even for zero seconds, because times.back() and the divisions in Measure
        // need at least one.
        for (const auto start = SteadyClock::now(); times.empty() || SecondsSince(start) < options.seconds;) {
            const auto frameStart = SteadyClock::now();
            Frame(true);
            times.push_back(SecondsSince(frameStart));
        }
        const auto lastFinish = SteadyClock::now();
        glFinish();
        times.back() += SecondsSince(lastFinish);
        return times;
    }

    // Another thread has no GL context, so there a whole frame runs while every GL call does nothing.
    double LogicSeconds() {
        // The wait in get() keeps this thread off the app while the other one uses it, and passes
        // on an exception from the frames.
        return std::async(std::launch::async,
                          [this] {
                              constexpr int kFrames = kFramesPerView * MatchTour::kStops;
                              const App::Scope threadScope(app);
                              const auto start = SteadyClock::now();
                              for (int frame = 0; frame < kFrames; ++frame) Frame();
                              return SecondsSince(start) / kFrames;
                          })
            .get();
    }

    // The views from the map's camera marks are of the world alone, as the menu shows them.
    void SavePicture(const std::string& name, Bitmap (*capture)()) {
        for (int frame = 0; frame < 20; ++frame) tour.Step();
        // The first view of the default map becomes jungle_follow_0.png.
        const std::string path = fmt::format("{}/{}_{}.png", options.pictures, options.map, name);
        if (!capture().SavePng(path)) throw std::runtime_error("could not write " + path);
    }

    const FrameOptions& options;
    // The order of these members counts: the window stands before the tour is built, and app and
    // scope draw on the tour. They are destroyed in reverse.
    Window window{{.size = kSize, .offscreen = true}};
    MatchTour tour{options.map, kSize};
    App& app = tour.Player().app;
    App::Scope scope{app};
};

}  // namespace

void RunFrame(const FrameOptions& options) {
    FrameBench bench(options);
    options.pictures.empty() ? bench.Measure() : bench.SavePictures();
}

}  // namespace Quorvane::Bench
