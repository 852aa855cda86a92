/*
 * Gathers keys, stick and drags once a frame and writes them into the fields that the test tools
 * read in their own OnFrame. Drags add up between frames until Look takes them, and Animate
 * derives the animator's values from the controller's velocity.
 */
#include "match/world/test_scene/test_pilot.h"

#include "engine/input/input.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kDegreesPerScreenHeight = 130;
constexpr float kKeyDegreesPerSecond = 110;
constexpr float kFallingSpeed = 5;

}  // namespace

void TestPilot::OnFrame() {
    const Input& input = Service<Input>();
    if (input.WasPressed(Key::Q)) parts.weapons.Previous();
    if (input.WasPressed(Key::E)) parts.weapons.Next();
    if (input.WasPressed(Key::Space)) parts.destroyer.AimAndGetObject();
    parts.walker.move = parts.stick.Direction();
    Look();
    Animate();
}

// The tool knows only a direction, so the speed of the finger becomes its sensitivity.
void TestPilot::Look() {
    // A frame without time would divide by zero below. Leaving before the exchange keeps the drag
    // for the next frame.
    if (Time().deltaTime <= 0) return;
    const Input& input = Service<Input>();
    const Vec2 held = input.Direction(Key::Up, Key::Down, Key::Left, Key::Right) + input.Deflection(Stick::Right);
    const Vec2 swept = std::exchange(dragged, {}) / static_cast<float>(Service<Screen>().size.y);
    // Held keys are already a rate, but a drag is a distance, so it is divided by the frame time
    // that LookAround multiplies by again. A drag over a tenth of the screen's height turns 13
    // degrees at any frame rate.
    parts.view.look = held * kKeyDegreesPerSecond + swept * kDegreesPerScreenHeight / Time().deltaTime;
    parts.view.sensitivity = Length(parts.view.look);
    parts.walker.look = Normalized(parts.view.look);
}

void TestPilot::Animate() {
    const Object& body = parts.walker.GetObject();
    const CharacterController& controller = *body.Get<CharacterController>();
    const Vec3 velocity = Inverse(body.Rotation()) * controller.Velocity();
    // In the body's own space z is forward and x sideways, so SpeedX takes the forward part.
    parts.animator.SetFloat("SpeedX", velocity.z);
    parts.animator.SetFloat("SpeedY", velocity.x);
    // The threshold keeps small steps down from starting the fall.
    parts.animator.SetBool("FreeFall", !controller.IsGrounded() && velocity.y < -kFallingSpeed);
}

}  // namespace Quorvane::Vantrel
