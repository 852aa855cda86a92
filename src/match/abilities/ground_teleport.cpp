/*
 * Lets a tap on the ground choose where a character teleports to. The collection finds the ground
 * pieces under its topmost object, hands them its marker and switches their mode together. A piece
 * in teleport mode moves the marker to the tapped point and tells the character whether it is in
 * reach. The teleport then reads its destination from the marker, which is thus both display and
 * state.
 */
#include "match/abilities/ground_teleport.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "match/character/playable_character.h"
#include "match/flow/game_controller.h"

namespace Quorvane::Vantrel {

void GroundClickDetect::OnWake() {
    Service<Input>().onPointer.Connect(this, &GroundClickDetect::OnPointerDown);
}

void GroundClickDetect::ToggleTeleportModeOn(PlayableCharacter& playableCharacter, float telportdist) {
    gameObjectToTeleport = playableCharacter;
    maxTeleportDistance = telportdist;
    teleportationMode = true;
}

void GroundClickDetect::ToggleTeleportModeOff() {
    if (destinationIndicator) destinationIndicator->SetActive(false);
    gameObjectToTeleport = nullptr;
    teleportationMode = false;
}

void GroundClickDetect::OnPointerDown(const PointerInput& pointer) {
    if (pointer.kind != PointerInput::Kind::Down || !teleportationMode || !IsRunning()) return;
    LogError("{} was clicked/tapped!", GetObject().name);
    const Camera* lens = Camera::Main();
    if (!lens || !gameObjectToTeleport || !destinationIndicator) return;
    const auto hit = Physics::CastRay(lens->PixelRay(pointer.position));
    // The pieces all hear the same pointer events, so only the one whose own object or child was
    // hit may answer.
    if (!hit || !hit->collider->GetObject().IsWithin(GetObject())) return;

    destinationIndicator->SetActive(true);
    destinationIndicator->SetPosition(hit->point);
    const float reach = Distance(hit->point, gameObjectToTeleport->GetObject().Position());
    // The reach is a straight line with height included: a point 3 m across and 4 m up counts as 5
    // m, and a limit of 5 still allows it.
    gameObjectToTeleport->SetTeleportButton(reach <= maxTeleportDistance);
}

void GroundCollection::OnStart() {
    groundClickDetect = GetObject().Topmost().GetAllInChildren<GroundClickDetect>(true);
    for (GroundClickDetect* ground : groundClickDetect) ground->destinationIndicator = destinationIndicator;
}

void GroundCollection::ToggleTeleportModeOn(PlayableCharacter& playableCharacter, float telportdist) {
    gameObjectToTeleport = playableCharacter;
    for (GroundClickDetect* ground : groundClickDetect) ground->ToggleTeleportModeOn(playableCharacter, telportdist);
}

void GroundCollection::ToggleTeleportModeOff() {
    gameObjectToTeleport = nullptr;
    for (GroundClickDetect* ground : groundClickDetect) ground->ToggleTeleportModeOff();
}

void GroundCollection::TeleportPlayableCharacter() {
    if (gameObjectToTeleport && destinationIndicator)
        gameObjectToTeleport->GetObject().SetPosition(destinationIndicator->Position());
    // Comes after the move, because it forgets the character and hides the marker.
    ToggleTeleportModeOff();
}

void DrawCircle::OnStart() {
    const GameController* game = GameController::instance();
    lineRenderer = game ? game->line : nullptr;
}

void DrawCircle::DrawHollowCircle(float radius) const {
    if (!lineRenderer) return;
    lineRenderer->local = true;
    lineRenderer->points.clear();
    // Runs to segments inclusive to close the ring: 100 segments step by 3.6 degrees and give 101
    // points, the last at 360 degrees on top of the first.
    for (int i = 0; i <= segments; ++i) {
        const float angle = Radians(static_cast<float>(i) * 360 / static_cast<float>(segments));
        lineRenderer->points.emplace_back(std::cos(angle) * radius, 0, std::sin(angle) * radius);
    }
}

GroundCollection& AddGroundTeleport(Object& root) {
    Object& object = root.AddChild("GroundTeleport");
    auto& ground = object.Add<GroundCollection>();
    // Must be set before OnStart runs, which copies this pointer into the ground pieces.
    ground.destinationIndicator = &object.AddChild("Destination");
    ground.destinationIndicator->Add<ParticleSystem>("effects/aura.json");
    ground.destinationIndicator->SetActive(false);
    object.Add<DrawCircle>();
    return ground;
}

}  // namespace Quorvane::Vantrel
