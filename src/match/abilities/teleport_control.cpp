/*
 * Puts an orb on each of the map's orb marks and turns a tap into a teleport request. Tap checks
 * that someone is teleporting and that this peer has authority over them, then OrbAt casts a ray
 * for an orb and falls back on the nearest one on screen. The orb found goes to the level
 * controller as an RPC. OrbStand works apart from this and hides an orb while its pad is taken.
 */
#include "match/abilities/teleport_control.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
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
constexpr float kStandRadius = 1.2f;
constexpr float kThumbReach = 70;            // canvas pixels of a 1080 high screen: the map shows the orbs small
constexpr Vec3 kOrbGlow{0.3f, 0.18f, 0.6f};  // violet, as the orb is

Object& AddOrb(Object& parent, const Object& mark) {
    Object& orb = parent.AddChild(mark.name);
    orb.SetPose(mark.Position(), mark.Rotation());
    orb.Add<TeleportGate>();
    Object& model = AddModel(orb, "models/items/teleport_orb.glb");
    if (Object* rings = model.Find("Rings")) rings->Add<RotateObjectAboutYAxis>().rotationSpeed = kRingsSpeed;
    model.Add<OrbStand>().orb = model.Find("Orb");

    Object& target = orb.AddChild("Target");
    target.layer = Layers::kTeleportOrb;
    // A trigger gets in nobody's way on the pad. OrbAt has to ask for triggers, and for this
    // layer, to hit it.
    target.Add<SphereCollider>(kTapRadius, Vec3(0, kOrbHeight, 0)).SetTrigger(true);
    return orb;
}

}  // namespace

void OrbStand::OnStart() {
    // A glowing orb casts no shadow, and its spinning rings would redraw the shadows about them in every frame.
    for (MeshRenderer* part : GetObject().GetAllInChildren<MeshRenderer>()) {
        part->material.emission = kOrbGlow;
        part->shadows = false;
    }
}

void OrbStand::OnFrame() {
    const LevelController* level = LevelController::instance();
    if (!orb || !level) return;
    const Vec3 pad = GetObject().Position();
    const bool taken = std::ranges::any_of(level->allplayableCharacters, [&](const PlayableCharacter* character) {
        if (!character) return false;
        const Vec3 gap = character->GetObject().Position() - pad;
        // Distance along the ground and in height are tested apart, which makes the pad an upright
        // cylinder. A character 0.9 m off along both x and z is about 1.27 m away and does not
        // take it.
        return Length(Vec2(gap.x, gap.z)) < kStandRadius && std::abs(gap.y) < kStandRadius;
    });
    // Hides the child alone, not the object this component sits on, so the check goes on and can
    // bring the orb back.
    orb->SetActive(!taken);
}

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
    // The collider sits on the orb's Target child, so the network object is looked for upwards
    // from there.
    return hit ? hit->collider->GetObject().GetInParent<NetworkObject>() : NearestOrb(pixel);
}

// Uses mainCamera unchecked: OrbAt has made sure of it before calling.
NetworkObject* TeleportControl::NearestOrb(Vec2 pixel) const {
    // Scales the reach with the screen, so that it covers the same share of it: 70 pixels at a
    // height of 1080 become 140 at 2160.
    const float reach = kThumbReach * static_cast<float>(mainCamera->PixelSize().y) / 1080;
    Object* nearest = nullptr;
    float nearestGap = reach;
    for (Object* orb : orbs) {
        const Vec3 seen = mainCamera->ToViewport(orb->Position() + Vec3(0, kOrbHeight, 0));
        const float gap = Length(Vec2(seen) * Vec2(mainCamera->PixelSize()) - pixel);
        // An orb behind the camera can still project near the tap, so its depth must be positive.
        // As nearestGap starts at the reach, one comparison serves for both the limit and the
        // nearest.
        if (seen.z > 0 && gap < nearestGap) std::tie(nearest, nearestGap) = std::pair(orb, gap);
    }
    return nearest ? nearest->Get<NetworkObject>() : nullptr;
}

void TeleportControl::Tap(const PointerInput& pointer) const {
    if (pointer.kind != PointerInput::Kind::Down || !IsRunning()) return;
    const AbilityViews* views = AbilityViews::instance();
    const PlayableCharacter* teleportee = views ? views->Teleportee() : nullptr;
    // Peers without authority over the character stop here, so they send no request for it.
    if (!teleportee || !teleportee->HasStateAuthority()) return;
    if (NetworkObject* orb = OrbAt(pointer.position)) LevelController::instance()->RPC_TeleportPlayer(*orb);
}

TeleportControl& AddTeleportOrbs(Object& root, const Map& map) {
    Object& orbs = root.AddChild("TeleportOrbs");
    // Shown from the start, so that it wakes.
    auto& control = root.AddChild("TeleportControl").Add<TeleportControl>();
    control.targetLayer = LayerMask::Of(Layers::kTeleportOrb);
    for (const Object* mark : map.Marks("TeleportOrb")) control.orbs.push_back(&AddOrb(orbs, *mark));
    return control;
}

}  // namespace Quorvane::Vantrel
