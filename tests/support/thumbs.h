#pragma once

#include "match/character/playable_character.h"
#include "support/hands.h"

namespace Quorvane::Testing {

// Two thumbs on a turn HUD. Unlike `Hands` they never step the harness: a gesture is a routine on their own device.
class Thumbs {
public:
    explicit Thumbs(Hands hands) : hands(hands) {}

    // Waits a moment for its target, and does nothing when that does not come.
    Routine Tap(std::string target);
    Routine TapAt(Vec2 pixel);
    Routine AwaitControl(std::string target);
    // Drags until the character faces `facing`: a yaw and a pitch.
    Routine TurnTo(Handle<Vantrel::PlayableCharacter> character, Vec2 facing);

    // One frame's worth each.
    void PushStick(const Vantrel::PlayableCharacter& character, Vec2 deflection);
    // False once there is no more to turn.
    bool DragTowards(const Vantrel::PlayableCharacter& character, Vec2 facing);
    void LiftAll();

    static Vec2 FacingOf(const Vantrel::PlayableCharacter& character);

    const Hands hands;

private:
    enum Finger { kTapping, kSteering, kLooking, kFingers };

    void Put(Finger finger, Vec2 pixel);
    void Lift(Finger finger);

    std::optional<Vec2> places[kFingers];
};

}  // namespace Quorvane::Testing
