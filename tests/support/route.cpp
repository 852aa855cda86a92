/*
 * Searches for a walkable way by growing a tree of steps from the walker, the most promising
 * first, and probing the physics scene for ground and obstacles. Each step remembers the one it
 * came from, so the route is read backwards from the step nearest to the goal. Places are marked
 * by cell when added and never reopened, so the way found need not be the shortest.
 */
#include "support/route.h"

#include <queue>
#include <set>

#include "engine/physics/physics.h"
#include "match/world/layers.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

constexpr float kArrival = 1.7f;
constexpr float kSteepest = 0.8f;  // rise for each metre
constexpr float kLongestDrop = 3.5f;
constexpr float kBodyRadius = 0.42f;
constexpr std::size_t kMostSteps = 3500;

class Search {
public:
    Search(const Object& walker, Vec3 goal) : walker(walker), goal(goal) { Add(walker.Position(), 0); }

    std::vector<Vec3> Run() {
        while (!open.empty() && steps.size() < kMostSteps && Remaining(nearest) > kArrival) {
            const std::size_t from = open.top().second;
            open.pop();
            Expand(from);
        }
        std::vector<Vec3> route;
        if (Remaining(nearest) <= kArrival) route.push_back(goal);
        // Step 0 is where the walker stands and is left out. The route is therefore empty when no
        // step gets nearer than the start and the goal is out of reach.
        for (std::size_t at = nearest; at != 0; at = steps[at].from) route.push_back(steps[at].place);
        std::ranges::reverse(route);
        return route;
    }

private:
    struct Step {
        Vec3 place;
        std::size_t from;
        float walked;
    };

    float Remaining(std::size_t step) const { return Distance(steps[step].place, goal); }

    std::tuple<long, long, long> CellOf(Vec3 place) const {
        const Vec3 offset = place - walker.Position();
        // Cells are 1 m wide but 2.5 m high, so that a slope stays in few of them while floors 3 m
        // apart fall into different ones.
        return {std::lround(offset.x), std::lround(offset.y / 2.5f), std::lround(offset.z)};
    }

    void Add(Vec3 place, std::size_t from) {
        const float walked = steps.empty() ? 0 : steps[from].walked + Distance(steps[from].place, place);
        steps.push_back({place, from, walked});
        visited.insert(CellOf(place));
        const std::size_t index = steps.size() - 1;
        // The queue gives the largest first, hence the minus. Counting the remainder twice pulls
        // the search towards the goal: 5 walked with 2 left scores -9, and goes before 3 walked
        // with 4 left at -11.
        open.emplace(-(walked + 2 * Remaining(index)), index);
        if (Remaining(index) < Remaining(nearest)) nearest = index;
    }

    void Expand(std::size_t from) {
        constexpr Vec3 kStrides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1},  {0, 0, -1},
                                     {1, 0, 1}, {1, 0, -1}, {-1, 0, 1}, {-1, 0, -1}};
        const Vec3 start = steps[from].place;
        for (const Vec3 stride : kStrides) {
            if (visited.contains(CellOf(start + stride))) continue;
            const auto end = GroundAt(start + stride);
            // The ground may lie in another cell than the level stride did, so this is asked
            // again.
            if (end && !visited.contains(CellOf(*end)) && CanWalk(start, *end)) Add(*end, from);
        }
    }

    std::optional<Vec3> GroundAt(Vec3 place) const {
        const auto hit =
            Physics::CastLine(place + kUp * 1.3f, place - kUp * kLongestDrop, {LayerMask::Of(Layers::kGround)});
        return hit && hit->normal.y > 0.7f ? std::optional(hit->point) : std::nullopt;
    }

    bool CanWalk(Vec3 start, Vec3 end) const {
        const Vec3 stride = Flattened(end - start), waist = kUp * 0.85f;
        // Only climbing is limited here, to 0.8 m for a straight stride; GroundAt limits the drop.
        if (end.y - start.y > Length(stride) * kSteepest) return false;
        // Sweeps at the height of the higher end, so that the edge of a ledge is not in the way
        // when stepping down from it.
        const Vec3 over{end.x, std::max(start.y, end.y), end.z};
        if (Physics::CastSphere(start + waist, over + waist, kBodyRadius, {Layers::kSolid, &walker})) return false;
        // Room to stop, and to sway.
        const Vec3 ahead = Normalized(stride) * 0.5f, aside{ahead.z, 0, -ahead.x};
        return std::ranges::all_of(std::array{ahead, aside, -aside},
                                   [&](Vec3 offset) { return GroundAt(end + offset).has_value(); });
    }

    const Object& walker;
    const Vec3 goal;
    std::vector<Step> steps;
    std::set<std::tuple<long, long, long>> visited;
    std::priority_queue<std::pair<float, std::size_t>> open;
    std::size_t nearest = 0;
};

}  // namespace

std::vector<Vec3> FindRoute(const Object& walker, Vec3 goal) {
    return Search(walker, goal).Run();
}

}  // namespace Quorvane::Testing
