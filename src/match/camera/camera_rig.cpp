/*
 * Builds a peer's cameras as children of one CameraRig object and returns the controller that runs
 * them. AddCameraRig calls the helpers in turn, and they fill in the pointers that the
 * controller's methods use without a null check, so the rig must be complete before Setup or the
 * first frame. AddView makes a virtual view that starts hidden; SwitchTo later shows the player's
 * views, while the prepared shots are played from a ShotSequence.
 */
#include "engine/audio/mixer.h"
#include "engine/camera/camera_director.h"
#include "match/camera/firing_camera.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/hud/turn/minimap.h"
#include "match/world/layers.h"
#include "match/world/map.h"

namespace Quorvane::Utilities::Demo {
namespace {

namespace Layers = Vantrel::Layers;
using Rig = ThirdPersonCameraController;

constexpr Vec3 kShoulder = Rig::kShoulder;
constexpr float kHandoverSeconds = 0.7f;
// Hit boxes count as walls for views that must not end up inside a figure. AddView sets only
// ground and props, so a view gets this mask afterwards.
const LayerMask kWallsAndFigures = LayerMask::Of(Layers::kGround, Layers::kProp, Layers::kHitBox);

// The values are 0, 1, 2 and 5: a teleport view outranks a firing shot, which outranks the
// handover, which outranks the player's views.
enum Priority { kPlayer, kHandover, kFiring, kTeleport = 5 };

struct Lens {
    float fieldOfView = 55;
    float blendSeconds = 0.5f;
    Priority priority = kPlayer;
};

VirtualCamera* AddView(Rig& rig, std::string name, const Lens& lens, Framing framing) {
    Object& object = rig.GetObject().AddChild(std::move(name));
    object.SetActive(false);
    auto& view = object.Add<VirtualCamera>();
    view.fieldOfView = lens.fieldOfView;
    view.blendSeconds = lens.blendSeconds;
    view.priority = lens.priority;
    view.framing = framing;
    // This overwrites any walls in the framing passed in, so a caller that wants another mask has
    // to set it on the returned view.
    view.framing.walls = LayerMask::Of(Layers::kGround, Layers::kProp);
    return &view;
}

void AddScreenCameras(Rig& rig) {
    rig.mainCamera = &rig.GetObject().AddChild("MainCamera");
    rig.mainCamera->Add<Camera>();
    rig.mainCamera->Add<CameraDirector>();
    Service<Mixer>().listener = rig.mainCamera;

    // As a child of the main camera it moves along with it. Its field of view is not shared, so
    // the controller copies that in each frame while this camera runs.
    rig.xRayCam = &rig.mainCamera->AddChild("XRayCamera").Add<Camera>();
    rig.xRayCam->GetObject().SetActive(false);
    rig.xRayCam->background = Background::Overlay;
    rig.xRayCam->layers = LayerMask::Of(Layers::kCharacter);
}

// Each keeps clear of figures too, and finds room beside a wall rather than be pressed into its own character.
// The aim views stand far enough aside that the head, whatever its crest or helmet, stays off the crosshair.
void AddPlayerViews(Rig& rig) {
    constexpr Room kWalking{.reach = 1.5f, .around = 1}, kLooking{.reach = 3};
    // An aim view stays behind the shoulder's line, so that the character is always seen to take the shot.
    constexpr Room kAiming{.reach = 2, .around = 0.5f, .ahead = Rig::kRoomToAim, .widest = 90};
    constexpr Room kFarAiming{.reach = 5, .around = 1.2f, .ahead = Rig::kRoomToAim, .widest = 90};
    constexpr Vec3 kAside{1.15f, 0.4f, 0}, kFarAside{1.3f, 0.5f, 0};
    rig.primaryCamera =
        AddView(rig, "Primary", {55, 0.6f}, {.distance = 5.5f, .offset = kShoulder, .damping = 0.1f, .room = kWalking});
    rig.fpsCamera =
        AddView(rig, "RifleAim", {30, 0.7f}, {.distance = 3.2f, .offset = kAside, .damping = 0, .room = kAiming});
    rig.shoulderCamera =
        AddView(rig, "Shoulder", {48, 0.7f}, {.distance = 3.2f, .offset = kFarAside, .damping = 0, .room = kAiming});
    rig.farAimCamera = AddView(rig, "FarAim", {60, 0.9f},
                               {.distance = 9, .offset = {3, 3.5f, 0}, .heading = Heading::Own, .room = kFarAiming});
    rig.lookAroundCam =
        AddView(rig, "LookAround", {60, 0.3f}, {.distance = 7, .heading = Heading::Own, .room = kLooking});
    for (VirtualCamera* view : rig.PlayerViews()) view->framing.walls = kWallsAndFigures;
    rig.primaryCamera->aim = Rig::kFrontAim;
    // SwitchTo touches TeleportCamera as well as the views above, so AddTeleportViews must have
    // run by now, or this would go through a null pointer.
    rig.ActivatePrimaryCamera();
}

void AddPreparedShots(Rig& rig) {
    Object& object = rig.GetObject();
    rig.shotFocus = &object.AddChild("ShotFocus").Add<Vantrel::ShotFocus>();
    rig.TL_Cam1 = AddView(rig, "Shooter", {52, 0.8f, kFiring},
                          {.distance = 4.5f, .offset = {0.6f, 0.3f, 0}, .heading = Heading::Own});
    rig.TL_CamFollower = AddView(rig, "Chase", {52, 0.6f, kFiring}, {.distance = 10, .damping = 0.35f});
    rig.TL_CamFollower->follow = rig.TL_CamFollower->lookAt = rig.shotFocus->GetObject();
    rig.strikeCamera = AddView(rig, "Strike", {52, 0.3f, kFiring}, {.distance = 6.5f, .heading = Heading::Own});
    rig.firingSequence = &object.Add<ShotSequence>();

    rig.handoverCamera = AddView(rig, "Handover", {55, 0.9f, kHandover}, {.distance = 14, .heading = Heading::Own});
    rig.handoverCamera->framing.walls = kWallsAndFigures;
    rig.handoverCamera->framing.room = {.reach = 6, .around = 1};
    rig.handover = &object.Add<ShotSequence>();
    // The handover has its one shot from the start, and Setup just plays it. The list of
    // firingSequence stays empty here, because the controller fills it before it plays.
    rig.handover->shots = {{rig.handoverCamera, kHandoverSeconds}};
}

// Showing the tap camera's object takes the main camera to it; the camera itself only turns taps into rays.
void AddTeleportViews(Rig& rig, const Viewpoint& overhead) {
    rig.TeleportCamera = AddView(rig, "GroundTeleport", {}, {});
    // From 35 m up, pitched by 90 degrees, it looks straight down. GoToTeleportMode moves it in x
    // and z and keeps this height.
    rig.TeleportCamera->GetObject().SetPose(kUp * 35.f, Euler(90, 0, 0));

    Object& object = AddView(rig, "OrbTeleport", {overhead.fieldOfView, 0.7f, kTeleport}, {})->GetObject();
    object.SetPose(overhead.position, overhead.rotation);
    rig.teleportCam = &object.Add<Camera>();
    // The same angle as the view on this object, so that a ray through a tapped point meets what
    // is drawn there.
    rig.teleportCam->fieldOfView = overhead.fieldOfView;
    rig.teleportCam->SetEnabled(false);
}

}  // namespace

ThirdPersonCameraController& AddCameraRig(Object& root) {
    // The map must already hang under root, or the overhead view falls back to a default
    // Viewpoint.
    const auto* map = root.GetInChildren<Vantrel::Map>();
    Rig& rig = root.AddChild("CameraRig").Add<Rig>();
    rig.GetObject().Add<Vantrel::CameraNetworkSync>();
    rig.minimapCamera = &Vantrel::AddMinimap(root);
    AddScreenCameras(rig);
    AddTeleportViews(rig, map ? map->ViewFrom("Camera_Overhead") : Viewpoint());
    AddPlayerViews(rig);
    AddPreparedShots(rig);
    return rig;
}

}  // namespace Quorvane::Utilities::Demo
