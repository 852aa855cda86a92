#include "match/abilities/teleport_control.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/model_instance.h"
#include "match/abilities/ability_views.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/combat/projectiles/projectile.h"
#include "match/flow/level_controller.h"
#include "match/world/layers.h"
#include "match/world/map.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kOrbHeight = 1.3f;
constexpr float kTapRadius = 1.1f;  // wider than the orb, for a thumb on a whole map
constexpr float kRingsSpeed = 60;   // degrees a second

void AddOrb(Object& parent, const Object& mark) {
    Object& orb = parent.AddChild(mark.name);
    orb.SetPose(mark.Position(), mark.Rotation());
    orb.Add<TeleportGate>();
    Object& model = AddModel(orb, "models/items/teleport_orb.glb");
    if (Object* rings = model.Find("Rings")) rings->Add<RotateObjectAboutYAxis>().rotationSpeed = kRingsSpeed;

    Object& target = orb.AddChild("Target");
    target.layer = Layers::kTeleportOrb;
    target.Add<SphereCollider>(kTapRadius, Vec3(0, kOrbHeight, 0)).SetTrigger(true);
}

}  // namespace

void TeleportControl::OnWake() {
    Service<Input>().onPointer.Connect(this, &TeleportControl::Tap);
}

void TeleportControl::OnStart() {
    if (auto* rig = ThirdPersonCameraController::instance()) mainCamera = rig->teleportCam;
}

NetworkObject* TeleportControl::OrbAt(Vec2 pixel) const {
    if (!mainCamera) return nullptr;
    const Physics::Filter orbs{.layers = targetLayer, .triggers = true};
    const auto hit = Physics::CastRay(mainCamera->PixelRay(pixel), Physics::kFarthest, orbs);
    return hit ? hit->collider->GetObject().GetInParent<NetworkObject>() : nullptr;
}

void TeleportControl::Tap(const PointerInput& pointer) const {
    if (pointer.kind != PointerInput::Kind::Down || !IsRunning()) return;
    const AbilityViews* views = AbilityViews::instance();
    const PlayableCharacter* teleportee = views ? views->Teleportee() : nullptr;
    if (!teleportee || !teleportee->HasStateAuthority()) return;
    if (NetworkObject* orb = OrbAt(pointer.position)) LevelController::instance()->RPC_TeleportPlayer(*orb);
}

TeleportControl& AddTeleportOrbs(Object& root, const Map& map) {
    Object& orbs = root.AddChild("TeleportOrbs");
    for (const Object* mark : map.Marks("TeleportOrb")) AddOrb(orbs, *mark);

    // Shown from the start, so that it wakes.
    auto& control = root.AddChild("TeleportControl").Add<TeleportControl>();
    control.targetLayer = LayerMask::Of(Layers::kTeleportOrb);
    return control;
}

}  // namespace Quorvane::Vantrel
