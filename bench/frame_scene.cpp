/*
 * Builds a map with props and armed characters, keeps the characters running, and points one
 * virtual camera at them or at the map's marks. OnWake must come first, since it sets the map, the
 * view and the list of characters that the other methods use. After that OnFrame moves the
 * characters, while Follow and LookFrom each take the same view over from the other.
 */
#include "frame_scene.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "engine/physics/character_controller.h"
#include "engine/render/model_instance.h"
#include "match/world/layers.h"

namespace Quorvane::Bench {
namespace {

constexpr const char* kRaces[] = {"altans", "elgem", "khaured", "lopati", "oneros"};
constexpr std::pair<const char*, const char*> kWeapons[] = {
    {"rifle", "Rifle_rig"}, {"sword", "Sword_rig"}, {"mortar", "Mortar_rig"}, {"axe", "Axe_rig"}};
constexpr float kSpeed = 3;
constexpr float kDegreesPerSecond = 140;

}  // namespace

void FrameScene::Follow(int character) {
    // Character 9 is the same as 1. The map needs at least kCharacters spawn marks, since the list
    // holds one character for each mark.
    view->follow = characters[character % kCharacters]->Find("Shoulder");
    view->fieldOfView = 55;
    view->framing = {.distance = 5, .heading = Heading::Own, .walls = LayerMask::Of(Vantrel::Layers::kGround)};
    // Looks from the shoulder towards the map's origin, with height left out, and then tilts by 12
    // degrees.
    view->GetObject().SetRotation(LookRotation(-Flattened(view->follow->Position())) * Euler(12, 0, 0));
    view->Snap();
}

void FrameScene::LookFrom(std::string_view mark) {
    const Viewpoint viewpoint = map->ViewFrom(mark);
    // With nothing to follow, the pose from the mark is the one that counts.
    view->follow = nullptr;
    view->fieldOfView = viewpoint.fieldOfView;
    view->GetObject().SetPose(viewpoint.position, viewpoint.rotation);
}

std::vector<std::string> FrameScene::CameraMarks() const {
    std::vector<std::string> names;
    for (const Object* mark : map->GetObject().Children()) {
        // Names keep their prefix, so they can go straight back to LookFrom.
        if (mark->name.starts_with("Camera_")) names.push_back(mark->name);
    }
    return names;
}

void FrameScene::OnWake() {
    map = &Vantrel::Map::Load(GetObject(), mapName);
    for (Object* mark : map->Marks("Prop")) AddModelPart(*mark, ExtrasOf(*mark)["prop"].As<std::string>(), "Mask");
    for (const Object* spawn : map->Marks("Spawn")) AddCharacter(*spawn);

    Object& camera = GetObject().AddChild("Camera");
    camera.Add<Camera>();
    camera.Add<CameraDirector>();
    view = &GetObject().AddChild("View").Add<VirtualCamera>();
}

void FrameScene::OnFrame() {
    for (Object* character : characters) {
        character->SetRotation(Euler(0, kDegreesPerSecond * Time().deltaTime, 0) * character->Rotation());
        // The steady pull downwards keeps the characters on the ground where it falls away.
        character->Get<CharacterController>()->Move((character->Forward() * kSpeed - kUp * 2.f) * Time().deltaTime);
    }
}

void FrameScene::AddCharacter(const Object& spawn) {
    // Read before the list grows, so the first character gets 0.
    const std::size_t index = characters.size();
    Object& character = *characters.emplace_back(&GetObject().AddChild("Character"));
    character.SetPose(spawn.Position(), spawn.Rotation());
    character.Add<CharacterController>();
    character.AddChild("Shoulder").SetLocalPosition(kUp * 1.7f);

    // Weapons repeat after four and races after five, so character 5 is an altans with a sword. No
    // pair comes twice within 20 characters.
    const auto& [weapon, rig] = kWeapons[index % std::size(kWeapons)];
    Object& model = AddModel(character, fmt::format("models/characters/{}.glb", kRaces[index % std::size(kRaces)]));
    // The result of Find is used unchecked, so each character's model must have this socket.
    AddModel(*model.Find("Socket_Weapon"), fmt::format("models/weapons/{}.glb", weapon));
    auto& animator = model.Add<Animator>("data/animators/character.json");
    animator.SetFloat("SpeedX", kSpeed);
    animator.SetRigWeight(rig, 1);
}

}  // namespace Quorvane::Bench
