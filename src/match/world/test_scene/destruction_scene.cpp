/*
 * Assembles a playable test scene on the jungle map and joins its parts with signals. The map is
 * loaded first, since the props and the walker are placed on its marks, and TestPilot comes last
 * because it takes references to the parts built before it. A shot runs from the Shatter button
 * through DestroyOnButton to Scatter, and a change of weapon from WeaponSwap to the animator.
 */
#include "match/world/test_scene/destruction_scene.h"

#include "base/text.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "engine/render/model_instance.h"
#include "engine/render/particle_system.h"
#include "kit/messages/event_on_trigger.h"
#include "kit/pools/object_pooler.h"
#include "kit/style/style.h"
#include "match/world/debris_handler.h"
#include "match/world/layers.h"
#include "match/world/map.h"
#include "match/world/test_scene/test_pilot.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

// One weapon to try: the name on the picker, the model's file name, and the animator's flag and
// rig for holding it. Several weapons may share a stance and a rig, as the thrown ones do with the
// grenade.
struct Armament {
    const char* name;
    const char* model;
    const char* stance;
    const char* rig;
};

constexpr Armament kArmaments[] = {
    {"Rifle", "rifle", "gunner", "Rifle_rig"},
    {"Sword", "sword", "sworder", "Sword_rig"},
    {"Dagger", "dagger", "dagger", "Dagger_rig"},
    {"Grenade", "grenade", "grenader", "Grenade_rig"},
    {"Axe", "axe", "axer", "Axe_rig"},
    {"Mortar", "mortar", "morter", "Mortar_rig"},
    {"Thrown axe", "ranged_axe", "grenader", "Grenade_rig"},
    {"Thrown dagger", "ranged_dagger", "grenader", "Grenade_rig"},
};
constexpr int kDebrisHeaps = 6;
constexpr float kEffectSeconds = 3;

// Each stands on its mark with its object at its centre, where the debris will be.
void AddProps(const Map& map) {
    for (Object* mark : map.Marks("Prop")) {
        const auto path = ExtrasOf(*mark)["prop"].As<std::string>();
        const Model& model = LoadAsset<Model>(path);
        const auto size = model.GetNode("Prop").extras["size"].As<Vec3>();
        Object& prop = mark->AddChild("Prop");
        prop.layer = Layers::kProp;
        // Scatter later picks the smash effect by this tag.
        prop.tag = model.GetNode("Prop").extras["particle"].As<std::string>();
        // The mark is at the prop's foot, so the object goes up by half its height: a prop 2 high
        // sits at 1, and its box reaches from 0 to 2.
        prop.SetLocalPosition(kUp * size.y / 2.f);
        prop.Add<BoxCollider>(size);
        // The lift is taken off the visible part again, so that it keeps the place it has in the
        // model. A mask at height 0 under a prop raised to 1 gets -1.
        AddModelPart(prop, path, "Mask")
            .GetObject()
            .SetLocalPosition(model.GetNode("Mask").pose.position - prop.LocalPosition());
    }
}

BasicTestController& AddWalker(Object& root, const Map& map) {
    const Object& spawn = map.Mark("SpawnRed_0");
    Object& walker = root.AddChild("Walker");
    walker.layer = Layers::kCharacter;
    walker.SetPose(spawn.Position(), spawn.Rotation());
    // The zone alone does not send the walker back: it must also have nothing beneath it within
    // the ray's 50 units. The ray starts above the walker's position, so that ground right at its
    // feet is still met, and leaves out the walker's own collider.
    map.Mark("KillZone").Add<EventOnTrigger>().OnTrigEnter.Connect(&walker, [&walker, &spawn] {
        if (!Physics::CastRay({walker.Position() + kUp, -kUp}, 50, {.except = &walker}))
            walker.SetPosition(spawn.Position());
    });
    return walker.Add<BasicTestController>(walker.Add<CharacterController>());
}

LookAround& AddCameras(Object& root, Object& walker) {
    Object& camera = root.AddChild("Camera");
    camera.Add<Camera>();
    camera.Add<CameraDirector>();

    auto& view = root.AddChild("View").Add<VirtualCamera>();
    view.follow = walker.AddChild("Shoulder");
    view.follow->SetLocalPosition(kUp * 1.7f);
    // Only the ground layer counts as a wall here, so props and railings do not push the camera
    // in.
    view.framing = {.distance = 4.5f,
                    .offset = {0.95f, 0.15f, 0},
                    .heading = Heading::Own,
                    .walls = LayerMask::Of(Layers::kGround)};
    view.GetObject().SetRotation(walker.Rotation() * Euler(10, 0, 0));
    return view.GetObject().Add<LookAround>();
}

// Fills the picker in the order of kArmaments, because the index that onShown sends is used for
// both lists. WeaponSwap shows nothing while its list is empty, so this has to happen before it
// starts.
void Arm(WeaponSwap& swap, Animator& animator) {
    for (const Armament& armament : kArmaments) {
        Object& weapon =
            AddModel(*animator.GetObject().Find("Socket_Weapon"), fmt::format("models/weapons/{}.glb", armament.model));
        weapon.name = armament.name;
        swap.weapons.emplace_back(weapon);
    }
    swap.onShown.Connect(&animator, [&animator](std::size_t shown) {
        for (const Armament& armament : kArmaments) {
            // Compares rigs and not indices, since later entries write the same flag again. With
            // the grenade shown, entries 3, 6 and 7 all set "grenader" to true; by index, entry 6
            // would turn it off. The string_view compares the text, where bare pointers would
            // compare addresses.
            const bool held = std::string_view(armament.rig) == kArmaments[shown].rig;
            animator.SetBool(armament.stance, held);
            animator.SetRigWeight(armament.rig, held);
        }
    });
}

// Answers onDestructed. The prop must still hang from its mark, as the mark gives the point at its
// foot from which the chunks are thrown.
void Scatter(Object& prop, Object& debris) {
    const Vec3 foot = prop.Parent()->Position();
    // Each chunk draws its own force, so the heap does not fly apart evenly.
    for (RigidBody* chunk : debris.GetAllInChildren<RigidBody>())
        chunk->AddExplosionForce(Chance().Range(180.f, 320.f), foot, 8);
    // The effect is an object of its own and not a child of the prop or the pooled debris, and it
    // removes itself after kEffectSeconds.
    Object& effect = CreateObject("Smash");
    effect.SetPosition(foot);
    // The tag is put in lower case to match the file names: "Wood" would give
    // effects/smash_wood.json.
    effect.Add<ParticleSystem>(fmt::format("effects/smash_{}.json", ToLower(prop.tag)));
    effect.Add<DestroyInSeconds>(kEffectSeconds);
    Camera::Main()->GetObject().Get<CameraDirector>()->Shake(0.5f);
}

DestroyOnButton& AddDestroyer(Object& root) {
    Object& object = root.AddChild("Destroyer");
    object.Add<ObjectPooler>().pools = {{DebrisHandler::kPoolTag, DebrisHandler::Recipe(), kDebrisHeaps}};
    auto& destroyer = object.Add<DestroyOnButton>();
    // The ray sees props alone, so the walker's own capsule in front of the camera does not take
    // the shot.
    destroyer.aimLayerMask = LayerMask::Of(Layers::kProp);
    destroyer.onDestructed.Connect(Scatter);
    return destroyer;
}

WeaponSwap& AddWeaponPicker(Object& screen) {
    Object& row = AddRow(screen, "Weapons", At(Anchor::kBottom, {0, Space::kL}, {640, kMatchTouchSize}));
    const Placement round = Sized(kMatchTouchSize, kMatchTouchSize);
    UIButton& previous = AddIconButton(row, "Previous", "chevron_left", ButtonKind::Glass, round);
    // The name is added between the two arrows because the row lays out its children in the order
    // they are added.
    auto& swap = row.Add<WeaponSwap>(AddText(row, "WeaponName", "", kHeadingText.Outlined()));
    previous.button->onClick.Connect(&swap, &WeaponSwap::Previous);
    AddIconButton(row, "Next", "chevron_right", ButtonKind::Glass, round)
        .button->onClick.Connect(&swap, &WeaponSwap::Next);
    return swap;
}

}  // namespace

void BuildDestructionTest(Object& root) {
    const Map& map = Map::Load(root, "jungle");
    AddProps(map);
    BasicTestController& walker = AddWalker(root, map);
    auto& animator =
        AddModel(walker.GetObject(), "models/characters/altans.glb").Add<Animator>("data/animators/character.json");
    DestroyOnButton& destroyer = AddDestroyer(root);

    Object& screen = AddScreen(root, "Controls", SortOrder::kHud);
    Object& lookArea = AddBox(screen, "LookArea");
    // Invisible, but it still has to catch the pointer, or drags would never reach the TestPilot
    // on this object.
    lookArea.Add<Image>(kClear).blocksPointer = true;
    AddPicture(screen, "Crosshair", IconPath("aim"), Sized(56, 56));
    Joystick& stick = AddJoystick(screen, "Stick", At(Anchor::kBottomLeft, {110, 90}, {300, 300}));
    AddIconButton(screen, "Shatter", "fire", ButtonKind::Primary, At(Anchor::kBottomRight, {-130, 140}, {200, 200}),
                  "Shatter")
        .button->onClick.Connect(&destroyer, &DestroyOnButton::AimAndGetObject);
    WeaponSwap& swap = AddWeaponPicker(screen);
    Arm(swap, animator);
    lookArea.Add<TestPilot>(
        TestPilot::Parts{stick, walker, animator, AddCameras(root, walker.GetObject()), swap, destroyer});
}

}  // namespace Quorvane::Vantrel
