/*
 * Runs the cameras that frame a match. Three views share one priority and are switched on and off
 * by two routines: one goes from the waiting view to a portrait of the local team and then to the
 * flight over the map, the other shows a winner and ends on the wide waiting view. A result or a
 * reopened room stops whatever routine is running before the next one starts, so that two never
 * switch the same cameras. Both routines call the portrait step once a frame.
 */
#include "match/flow/match_stage.h"

#include "engine/audio/mixer.h"
#include "engine/physics/physics.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/player_world_canvas.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

// Above all of the rig's.
constexpr int kPriority = 10;
constexpr float kFlyoverSeconds = 15;
// The portrait camera's, in degrees and metres.
constexpr float kPitch = 12;
constexpr float kSway = 8;
// Added to the subject's position, so the camera aims above its origin and not at the ground.
constexpr float kFocusHeight = 1.3f;
constexpr float kClearance = 0.8f;
constexpr float kCloseUp = 4.6f;
constexpr float kGroupShot = 7.8f;
const LayerMask kObstacles = LayerMask::Of(Layers::kGround, Layers::kProp);
// Keeps the waiting team out from under the race panel.
constexpr Vec3 kBesideRacePanel{0.75f, 0.25f, 0};

// A new view starts disabled, and the routines choose between views by enabling them, since the
// priorities are equal.
template <class View>
View& AddView(Object& stage, std::string name, float blendSeconds) {
    auto& view = stage.AddChild(std::move(name)).Add<View>();
    view.priority = kPriority;
    view.blendSeconds = blendSeconds;
    view.SetEnabled(false);
    return view;
}

// The pitch and yaw, in degrees, from which `focus` is seen whole, with no wall before it or the lens, as nearly from
// its front as can be. Only from its very front is there room to sway.
Vec3 ClearestView(const Object& focus, float distance, const Object& subject) {
    const Quat front = Euler(kPitch, EulerAngles(focus.Rotation()).y + 180, 0);
    const Physics::Filter obstacles{kObstacles, &subject};
    // The wider reach is tried first, and 2 only if no place was found with 3.5.
    for (const float reach : {3.5f, 2.f}) {  // in a crowd, rather nearer than pressed against something
        const Room room{.reach = reach, .around = kClearance};
        const auto place =
            FindRoom(focus.Position(), front * -kForward * distance, {front * kForward}, room, obstacles);
        // The swing is added to the frontal angles: a swing of 20 across and 5 up or down gives a
        // pitch of 12 + 5 = 17 and a yaw 20 past the front, with 0 for sway. Only a zero swing
        // yields 1.
        if (place)
            return {kPitch + place->swing.y, EulerAngles(front).y + place->swing.x, place->swing == Vec2() ? 1.f : 0.f};
    }
    // With no room at either reach the view is frontal all the same, but held still.
    return {kPitch, EulerAngles(front).y, 0};
}

}  // namespace

void MatchStage::Build(Object& root, const Map& map) {
    Object& object = root.AddChild("Stage");
    auto& stage = object.Add<MatchStage>();

    const Viewpoint waiting = map.ViewFrom("Camera_Pregame");
    stage.pregame = &AddView<VirtualCamera>(object, "Pregame", 0);
    stage.pregame->GetObject().SetPose(waiting.position, waiting.rotation);
    stage.pregame->fieldOfView = waiting.fieldOfView;
    // The one view that is on from the beginning, with no blend, so the waiting line shows at
    // once.
    stage.pregame->SetEnabled(true);

    stage.portrait = &AddView<VirtualCamera>(object, "Portrait", 1.5f);
    stage.portrait->follow = object.AddChild("Focus");
    stage.portrait->framing = {.heading = Heading::Own, .walls = kObstacles};

    stage.flyover = &AddView<PathCamera>(object, "Flyover", 1.5f);
    stage.flyover->stops = map.Flyover();
    stage.flyover->duration = kFlyoverSeconds;
}

void MatchStage::OnStart() {
    StartRoutine(Open());
    LevelController::instance()->onStartStep.Connect([] { PlaySound("match/step"); });
    GameController& game = *GameController::instance();
    game.onResult.Connect(this, [this] {
        // Open may still be waiting for a turn, and would switch the flyover off in the middle of
        // the ending.
        StopAllRoutines();
        StartRoutine(Close());
    });
    game.onRoomReopened.Connect(this, &MatchStage::Reopen);
}

void MatchStage::Reopen() {
    StopAllRoutines();
    flyover->SetEnabled(false);
    pregame->SetEnabled(true);
    // Forgetting the subject makes the next portrait look for its clearest view again, even if it
    // is of the same object.
    portrayed = nullptr;
    StartRoutine(Open());
}

// Keeps the portrait camera on `subject`, swaying a little.
void MatchStage::Portray(Object& subject, float distance) {
    Object& focus = *portrait->follow;
    focus.SetPose(subject.Position() + kUp * kFocusHeight, subject.Rotation());
    // The search for room runs when the subject changes, not each frame. It reads the focus, which
    // must therefore be posed first.
    if (std::exchange(portrayed, &subject) != &subject) portraitView = ClearestView(focus, distance, subject);
    // Swings up to 8 degrees to either side, once in about 21 seconds (2π / 0.3). A z of 0 cancels
    // it.
    const float sway = portraitView.z * kSway * std::sin(static_cast<float>(Time().time) * 0.3f);
    portrait->GetObject().SetRotation(Euler(portraitView.x, portraitView.y + sway, 0));
    portrait->framing.distance = distance;
    portrait->body = subject;
    portrait->SetEnabled(true);
}

Routine MatchStage::Open() {
    const GameController& game = *GameController::instance();
    const LevelController& level = *LevelController::instance();
    portrait->framing.offset = kBesideRacePanel;
    // Until the local player is listed and has a character, a pass changes nothing and the waiting
    // view stays.
    for (; !level.HasBegun(); co_await NextFrame()) {
        const int index = game.localPlayer ? game.players.IndexOf(game.localPlayer.Get()) : -1;
        if (index < 0 || !game.localPlayer->playerObject.FirstCharacter()) continue;
        const bool isAlone = game.localPlayer->playerObject.playableCharactersCount == 1;
        // Players beyond the number of spawn points share them: with 8 points, index 9 gets point
        // 1. There must be at least one point.
        Portray(*game.spawnPoints[index % game.spawnPoints.size()], isAlone ? kCloseUp : kGroupShot);
    }
    // On before the other two go off, so that some view is enabled throughout.
    flyover->SetEnabled(true);
    pregame->SetEnabled(false);
    portrait->SetEnabled(false);
    co_await Until([&level] { return level.turnNumber > 0; });
    flyover->SetEnabled(false);
}

// Whoever still stands has won.
Routine MatchStage::Close() {
    co_await Seconds(1);
    portrait->framing.offset = {};
    Handle<Object> hero;
    for (PlayableCharacter* character : LevelController::instance()->allplayableCharacters) {
        if (!character || character->HasDied()) continue;
        character->thirdPersonController->animator->SetBool("Victory", true);
        character->overheadCanvas->GetObject().SetActive(false);
        // The first survivor is the default, and one owned by this peer replaces it. With
        // survivors A (another's), B and C (both ours), the hero is C, the last of ours.
        if (!hero || character->HasStateAuthority()) hero = character->GetObject();
    }
    // Lasts while the handle still holds the hero. If nobody survived, the wide view follows
    // straight away.
    for (; hero; co_await NextFrame()) Portray(*hero, kCloseUp);
    pregame->blendSeconds = 2;
    pregame->SetEnabled(true);
    portrait->SetEnabled(false);
    flyover->SetEnabled(false);
}

}  // namespace Quorvane::Vantrel
