/*
 * Turns taps, stick pushes and view drags into touch events, a frame at a time. `places` remembers
 * where each finger is down, so Put can choose between a press and a move, and Lift does nothing
 * for a finger already up. PushStick and DragTowards can leave their finger down for the next
 * frame, so a caller has to end the gesture with a lift.
 */
#include "support/thumbs.h"

#include "base/waits.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "match/character/mover/input_glue.h"
#include "match/hud/turn/cam_control.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

constexpr float kPatienceSeconds = 3;
constexpr float kCloseEnoughDegrees = 0.05f;
// No drag turns further than this for each pixel, so none overshoots.
constexpr float kDegreesPerPixel = 0.19f;
constexpr float kLongestStroke = 50;  // pixels in a frame
constexpr Vec2 kLookSpot{0.5f, 0.45f};

}  // namespace

void Thumbs::Put(Finger finger, Vec2 pixel) {
    if (places[finger] == pixel) return;
    places[finger] ? hands.FingerMove(pixel, finger) : hands.FingerDown(pixel, finger);
    places[finger] = pixel;
}

void Thumbs::Lift(Finger finger) {
    if (const auto place = std::exchange(places[finger], std::nullopt)) hands.FingerUp(*place, finger);
}

void Thumbs::LiftAll() {
    for (const Finger finger : {kTapping, kSteering, kLooking}) Lift(finger);
}

// Gives up silently after 3 seconds, which is why Tap looks for the target again.
Routine Thumbs::AwaitControl(std::string target) {
    const double deadline = Time().time + kPatienceSeconds;
    while (!hands.Reach(target) && Time().time < deadline) co_await Seconds(0.25f);
}

Routine Thumbs::Tap(std::string target) {
    co_await AwaitControl(target);
    if (const auto spot = hands.Reach(target)) co_await TapAt(*spot);
}

Routine Thumbs::TapAt(Vec2 pixel) {
    Put(kTapping, pixel);
    // Press and release fall in separate frames.
    co_await NextFrame();
    Lift(kTapping);
    co_await NextFrame();
}

void Thumbs::PushStick(const PlayableCharacter& character, Vec2 deflection) {
    const Joystick& stick = *character.thirdPersonController->variableJoystick;
    if (!stick.IsRunning()) return;
    const float pixelsPerUnit = stick.GetObject().GetInParent<Canvas>()->PixelsPerUnit();
    // A deflection of 0.9 with a reach of 100 units at 2 pixels each puts the thumb 180 pixels
    // from the centre.
    Put(kSteering, BoxOf(stick).ScreenRect().Center() + deflection * stick.reach * pixelsPerUnit);
}

Vec2 Thumbs::FacingOf(const PlayableCharacter& character) {
    return {EulerAngles(character.GetObject().Rotation()).y,
            character.thirdPersonController->cameraReferences->Pitch()};
}

// A thumb that nears the edge of the screen is lifted and put down again in the middle.
bool Thumbs::DragTowards(const PlayableCharacter& character, Vec2 facing) {
    const Vec2 now = FacingOf(character), screen = Service<Screen>().size;
    // A pitch out of range would otherwise leave an error that no drag removes, and TurnTo would
    // run to its deadline.
    const float pitch = std::clamp(facing.y, SyncCameraRotationY::kHighest, SyncCameraRotationY::kLowest);
    const Vec2 error{DeltaAngle(now.x, facing.x), now.y - pitch};
    if (Length(error) < kCloseEnoughDegrees) return false;

    const Vec2 start = screen * kLookSpot;
    // An error of 1.9 degrees gives a stroke of 10 pixels; one of 19 would give 100 and is cut to
    // 50.
    const Vec2 stroke = Normalized(error) * std::min(Length(error) / kDegreesPerPixel, kLongestStroke);
    if (!places[kLooking]) {
        Put(kLooking, start);
    } else if (Length(*places[kLooking] - start) > screen.y * 0.4f) {
        // The next call finds no place for this finger and puts it down at `start`.
        Lift(kLooking);
    } else {
        Put(kLooking, *places[kLooking] + stroke * screen / CamControl::kReferenceResolution);
    }
    return true;
}

Routine Thumbs::TurnTo(Handle<PlayableCharacter> character, Vec2 facing) {
    const double deadline = Time().time + kPatienceSeconds;
    while (character && Time().time < deadline && DragTowards(*character, facing)) co_await NextFrame();
    Lift(kLooking);
    co_await NextFrame();
}

}  // namespace Quorvane::Testing
