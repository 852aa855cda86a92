/*
 * Builds one posable character with two cameras of its own, dresses it, and lets an image decide
 * when a camera draws. Build puts everything at the stand's pose and gives each camera a texture
 * to draw into. Dress turns item IDs into item data and equips or clears each body part.
 * PreviewImage::Show hands a camera's texture to a raw image, and from then on enabling or
 * disabling that image switches the camera's object.
 */
#include "menu/team/render_studio.h"

#include "avatar/character_model.h"
#include "engine/animation/animator.h"
#include "engine/content/data_field.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_instance.h"
#include "engine/render/texture.h"
#include "engine/scene/tweens.h"
#include "engine/ui/image.h"
#include "menu/team/customisation_manager_menu.h"

namespace Quorvane::Vantrel {
namespace {

constexpr Int2 kPortraitPixels{128, 128};
constexpr Int2 kFullPixels{640, 860};
constexpr float kPortraitInterval = 0.2f;
constexpr float kCheerSeconds = 0.8f;
// The stage's camera does not see it. Each pedestal is only shown with its own camera.
constexpr int kPedestalLayer = 23;

Camera& AddPreviewCamera(Object& studio, Int2 pixels, float fieldOfView) {
    Object& object = studio.AddChild("PreviewCamera");
    object.SetActive(false);
    // The object is already inactive here, so the camera draws nothing until PreviewImage::Run
    // switches it on.
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    // The layer is read once, so Build has to set the studio's layer before it adds the cameras.
    camera.layers = LayerMask::Of(studio.layer);
    camera.background = Background::Colour;
    camera.target = std::make_shared<Texture>(pixels);
    return camera;
}

Camera& AddPortraitCamera(Object& studio) {
    Camera& camera = AddPreviewCamera(studio, kPortraitPixels, 20);
    camera.redrawInterval = kPortraitInterval;
    camera.GetObject().SetLocalPosition({0.5f, 1.75f, 2.9f});
    // The position is local and the target is converted to world space, so the framing follows the
    // stand wherever it is and however it is turned.
    camera.GetObject().LookAt(studio.ToWorld({0, 1.62f, 0}));
    return camera;
}

Camera& AddFullCamera(Object& studio) {
    // The 0 is only a filler: the field of view comes from the pedestal model's own mark below.
    Camera& camera = AddPreviewCamera(studio, kFullPixels, 0);
    Object& eye = camera.GetObject();
    eye.layer = kPedestalLayer;
    Object& pedestal = AddModel(eye, "models/menu/pedestal.glb");
    for (MeshRenderer* renderer : pedestal.GetAllInChildren<MeshRenderer>(true)) renderer->shadows = false;
    const Object& mark = *pedestal.Find("Camera_Preview");
    camera.fieldOfView = ExtrasOf(mark)["fov"].As<float>();
    camera.layers = LayerMask::Of(studio.layer, kPedestalLayer);
    // The pedestal hangs below the camera's object and is dragged along by this move, so the next
    // line must come after it to put the pedestal back under the character.
    eye.SetPose(mark.Position(), mark.Rotation());
    pedestal.SetPose(studio.Position(), studio.Rotation());
    return camera;
}

}  // namespace

RenderStudio& RenderStudio::Build(Object& parent, const Object& stand) {
    Object& object = parent.AddChild("RenderStudio");
    object.layer = stand.layer;
    object.SetPose(stand.Position(), stand.Rotation());
    RenderStudio& studio = object.Add<RenderStudio>();
    studio.activeCharacter = &AddAnimatedCharacterModel(object, RaceState::none);
    studio.portraitCamera = &AddPortraitCamera(object);
    studio.fullCamera = &AddFullCamera(object);
    studio.DisableAllRaces();
    return studio;
}

void RenderStudio::EnableRaceCharacter(RaceState state) {
    activeCharacter->SetRace(state);
    activeCharacter->GetObject().SetActive(state != RaceState::none);
}

void RenderStudio::DisableAllRaces() const {
    activeCharacter->GetObject().SetActive(false);
}

void RenderStudio::Dress(const Outfit& outfit) const {
    const auto find =
        std::bind_front(&CustomisationManager_Menu::GetItemDataFromID, CustomisationManager_Menu::Instance());
    const auto *torso = find(outfit.torsoItemID), *hand = find(outfit.handItemID);
    const auto *leg = find(outfit.legItemID), *head = find(outfit.headItemID);
    // An ID without item data gives null, and that part is then cleared, so nothing from the
    // previous outfit stays on.
    torso ? EquipNewTorsoMesh(*torso) : UnEquipTorsoMesh();
    hand ? EquipNewHandMesh(*hand) : UnEquipHandMesh();
    leg ? EquipNewLegMesh(*leg) : UnEquipLegMesh();
    head ? EquipNewHeadMesh(*head) : UnEquipHelmetMesh();
}

void RenderStudio::Cheer() {
    Animator& animator = *activeCharacter->GetObject().Get<Animator>();
    animator.SetBool("Victory", true);
    // Drops the pending reset of an earlier cheer. With cheers at 0 and 0.5 seconds, the pose ends
    // at 1.3 and is not cut off at 0.8.
    Tweens::Kill(*this);
    Tweens::DelayedCall(*this, kCheerSeconds, [&animator] { animator.SetBool("Victory", false); });
}

void PreviewImage::Show(Camera& newCamera) {
    // The old camera must stop before it is replaced, or it would go on drawing with no image left
    // to switch it off.
    Run(false);
    camera = newCamera;
    GetObject().Get<RawImage>()->texture = newCamera.target;
    // Show may be called while the image is hidden; the camera then stays off until OnEnable.
    Run(IsRunning());
}

void PreviewImage::Run(bool on) const {
    if (camera && camera->IsAlive()) camera->GetObject().SetActive(on);
}

}  // namespace Quorvane::Vantrel
