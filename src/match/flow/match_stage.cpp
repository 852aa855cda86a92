#include "match/flow/match_stage.h"

#include "engine/audio/mixer.h"
#include "match/character/mover/third_person_controller.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

// Above all of the rig's.
constexpr int kPriority = 10;
constexpr float kFlyoverSeconds = 15;
constexpr float kSwayDegrees = 14;

template <class View>
View& AddView(Object& stage, std::string name, float blendSeconds) {
    auto& view = stage.AddChild(std::move(name)).Add<View>();
    view.priority = kPriority;
    view.blendSeconds = blendSeconds;
    view.SetEnabled(false);
    return view;
}

// Looks `subject` in the face, swaying a little.
void Face(VirtualCamera& camera, Object& subject, float distance) {
    camera.follow = subject;
    camera.framing.distance = distance;
    const float sway = kSwayDegrees * std::sin(static_cast<float>(Time().time) * 0.25f);
    camera.GetObject().SetRotation(Euler(9, EulerAngles(subject.Rotation()).y + 180 + sway, 0));
    camera.SetEnabled(true);
}

}  // namespace

void MatchStage::Build(Object& root, const Map& map) {
    Object& object = root.AddChild("Stage");
    auto& stage = object.Add<MatchStage>();

    const Viewpoint waiting = map.ViewFrom("Camera_Pregame");
    stage.pregame = &AddView<VirtualCamera>(object, "Pregame", 0);
    stage.pregame->GetObject().SetPose(waiting.position, waiting.rotation);
    stage.pregame->fieldOfView = waiting.fieldOfView;
    stage.pregame->SetEnabled(true);

    stage.portrait = &AddView<VirtualCamera>(object, "Portrait", 1.5f);
    stage.portrait->framing = {
        .offset = {0, 1.1f, 0}, .heading = Heading::Own, .walls = LayerMask::Of(Layers::kGround)};

    stage.flyover = &AddView<PathCamera>(object, "Flyover", 1.5f);
    stage.flyover->stops = map.Flyover();
    stage.flyover->duration = kFlyoverSeconds;
}

void MatchStage::OnStart() {
    StartRoutine(Open());
    LevelController::instance()->onStartStep.Connect([] { PlaySound("match/step"); });
    GameController::instance()->onResult.Connect(this, [this] {
        StopAllRoutines();
        StartRoutine(Close());
    });
}

Routine MatchStage::Open() {
    const GameController& game = *GameController::instance();
    const LevelController& level = *LevelController::instance();
    for (; !level.HasBegun(); co_await NextFrame()) {
        const int index = game.localPlayer ? game.players.IndexOf(game.localPlayer.Get()) : -1;
        if (index < 0 || !game.localPlayer->playerObject.FirstCharacter()) continue;
        const float distance = 3.6f + 0.8f * static_cast<float>(game.localPlayer->playerObject.playableCharactersCount);
        Face(*portrait, *game.spawnPoints[index % game.spawnPoints.size()], distance);
    }
    flyover->SetEnabled(true);
    pregame->SetEnabled(false);
    portrait->SetEnabled(false);
    co_await Until([&level] { return level.turnNumber > 0; });
    flyover->SetEnabled(false);
}

// Whoever still stands has won.
Routine MatchStage::Close() {
    co_await Seconds(1);
    Handle<Object> hero;
    for (PlayableCharacter* character : LevelController::instance()->allplayableCharacters) {
        if (!character || character->HasDied()) continue;
        character->thirdPersonController->animator->SetBool("Victory", true);
        if (!hero || character->HasStateAuthority()) hero = character->GetObject();
    }
    for (; hero; co_await NextFrame()) Face(*portrait, *hero, 5.5f);
    pregame->blendSeconds = 2;
    pregame->SetEnabled(true);
    portrait->SetEnabled(false);
}

}  // namespace Quorvane::Vantrel
