/*
 * Starts a full match and moves its first player around in it. The constructor picks the mode,
 * dresses and adds the players, begins the match and leaves a finger on the joystick, so that the
 * first player keeps running while the other methods place, film or smash. The methods that change
 * the world open an App::Scope on that player's app before they look anything up. After
 * construction, time moves on through Step.
 */
#include "match_tour.h"

#include "base/enum_names.h"
#include "engine/platform/screen.h"
#include "match/world/destruction/destruction_manager.h"
#include "match/world/destruction/modular_destruction_handler.h"
#include "match/world/map.h"
#include "session/selected_race_data.h"

namespace Quorvane::Bench {
namespace {

using namespace Vantrel;

constexpr std::array kArmourSets{"ranger", "bulwark", "raider", "astral"};
constexpr float kEndlessTurn = 3600;
constexpr float kShownSeconds = 28;  // wound back at each stop

// "jungle" finds a mode named Jungle_4v4, since case is ignored; a map without such a mode throws.
GameName ModeOn(const std::string& map) {
    for (const GameName mode : EnumValues<GameName>()) {
        if (EqualsIgnoringCase(EnumName(mode), map + "_4v4")) return mode;
    }
    throw std::runtime_error(fmt::format("no 4v4 is played on \"{}\"", map));
}

void WearArmour(const std::string& set) {
    SelectedRaceData& team = *SelectedRaceData::Instance();
    team.SaveSelectedRace(team.selectedRaces[0], 0, set + "_helmet", set + "_hands", set + "_torso", set + "_legs");
}

}  // namespace

MatchTour::MatchTour(const std::string& map, Int2 screenSize) : match(ModeOn(map)) {
    match.frameSeconds = 1 / 60.f;
    // Eight players share four sets in turn: player 5, counted from 0, wears set 5 % 4 = 1,
    // "bulwark".
    for (int i = 0; i < kStops; ++i) match.AddPlayer().With([i] { WearArmour(kArmourSets[i % kArmourSets.size()]); });
    Player().With([=] { Service<Screen>().size = screenSize; });
    match.FillRoom();
    // Set before the match begins, so that the first turn already has the hour.
    match.Level(Player()).TurnTime = kEndlessTurn;
    match.Begin();
    match.Run(2);

    const Testing::Hands hands = match.HandsOf(Player());
    const Vec2 stick = hands.Reach("Joystick").value();
    hands.FingerDown(stick);
    // On a screen 1000 pixels high the finger moves 60 pixels, and it is not lifted, so the stick
    // stays pushed.
    hands.FingerMove(stick + Vec2(0, static_cast<float>(screenSize.y) * 0.06f));
}

// A pace beside whoever stands there.
void MatchTour::RunFrom(int stop) {
    const App::Scope scope(Player().app);
    LevelController::instance()->timer = TickTimer::FromSeconds(kShownSeconds);
    const Object& point = *GameController::instance()->spawnPoints[stop % kStops];
    match.CharacterOf(Player()).GetObject().SetPose(point.ToWorld({1.2f, 0, 0.5f}), point.Rotation());
}

void MatchTour::LookFrom(std::string_view mark) {
    const App::Scope scope(Player().app);
    const Viewpoint viewpoint = match.Find<Map>(Player())->ViewFrom(mark);
    Object& object = CreateObject("View");
    object.SetPose(viewpoint.position, viewpoint.rotation);
    auto& view = object.Add<VirtualCamera>();
    view.priority = 100;
    view.blendSeconds = 0;
    view.fieldOfView = viewpoint.fieldOfView;
}

void MatchTour::SmashLargestChain() {
    const App::Scope scope(Player().app);
    const auto props = Player().app.scenes.FindComponents<ModularDestructionHandler>();
    const auto largest =
        std::ranges::max_element(props, {}, [](auto* prop) { return prop->chainDestructionList.size(); });
    // Without such props there is no largest one and nothing is sent; among equally long chains
    // the first wins.
    if (largest != props.end()) DestructionManager::Send(**largest);
}

std::vector<std::string> MatchTour::CameraMarks() const {
    std::vector<std::string> names;
    for (const Object* mark : Testing::MatchHarness::Find<Map>(Player())->GetObject().Children()) {
        if (mark->name.starts_with("Camera_")) names.push_back(mark->name);
    }
    return names;
}

}  // namespace Quorvane::Bench
