/*
 * Assembles what a character needs to fight, and the scene around it. AddCombatTo puts the mover
 * on the root first, then hangs the hit box, the aim target and the animation on it, and builds
 * the weapons after these because they take the animator and camera target that those steps fill
 * in. AddCombatScene sets up what all characters share: which layers collide, the camera rig and
 * the pools that explosions and debris are taken from.
 */
#include "match/combat/combat_builders.h"

#include "kit/pools/object_pooler.h"
#include "match/abilities/zipline/zipline_rope.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/mover/input_glue.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/combat/health/health_module.h"
#include "match/combat/weapons/arsenal.h"
#include "match/combat/weapons/ranged_weapon.h"
#include "match/hud/turn/player_ui.h"
#include "match/world/debris_handler.h"
#include "match/world/layers.h"
#include "net/network_animator.h"
#include "net/network_transform.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kEyeHeight = 1.6f;
constexpr float kStartingPitch = 8;
constexpr float kHitBoxRadius = 0.5f;
constexpr int kPooledExplosions = 4, kPooledDebris = 2;

// Damage to this child reaches the character's networked stats through `playerData`, so the stats
// must be on the character already. With `destructOnDeath` off, a death doesn't hand the hit box
// to the destruction manager. The capsule's centre is raised by half its height so that it stands
// on the root's origin: a height of 2 puts the centre at 1.
CapsuleCollider& AddHitBox(Object& character) {
    Object& object = character.AddChild("HitBox");
    object.layer = Layers::kHitBox;
    // A grenade tests this tag on the object it overlaps, before it searches the parents for the
    // stats, so the tag must be here as well as the collider.
    object.tag = PlayableCharacter::kTag;
    auto& health = object.Add<HealthModule>();
    health.playerData = character.Get<PlayableCharacterData>();
    health.destructOnDeath = false;
    constexpr float kHeight = ThirdPersonController::kStandingHeight;
    return object.Add<CapsuleCollider>(kHitBoxRadius, kHeight, kUp * kHeight / 2.f);
}

// The target carries the view's rotation at eye height, apart from the body's. The aim target is
// its child and so turns with it.
void AddAim(ThirdPersonController& mover) {
    Object& target = mover.GetObject().AddChild("CameraTarget");
    target.SetLocalPosition(kUp * kEyeHeight);
    target.SetLocalRotation(Euler(kStartingPitch, 0, 0));
    target.Add<NetworkTransform>();
    mover.cameraReferences = &target.Add<SyncCameraRotationY>();
    mover.cameraTarget = &target;
    mover.aimTarget = &target.AddChild("AimTarget");
}

AudioSource* AddFootSound(Object& character, std::string clip) {
    auto& source = character.Add<AudioSource>(std::move(clip), AudioSource::kInWorld);
    source.pitchVariation = 0.08f;
    return &source;
}

void AddAnimation(ThirdPersonController& mover, Object& model) {
    Object& character = mover.GetObject();
    mover.animator = model.Get<Animator>();
    // A model that brings its own animator keeps it. Either way the pointer is set from here on,
    // which AddCombatTo relies on when it dereferences it for the weapons.
    if (!mover.animator) mover.animator = &model.Add<Animator>("data/animators/character.json");
    character.Add<NetworkAnimator>();

    auto& events = model.Add<Utilities::Demo::AnimationEvents>(mover);
    events.walk = AddFootSound(character, "character/walk");
    events.run = AddFootSound(character, "character/run");
    events.jump = AddFootSound(character, "character/jump");
}

Template FloorExplosion() {
    return {RangedWeapon::kExplosionPoolTag,
            [](Object& object) { object.Add<ParticleSystem>("effects/explosion.json"); }};
}

}  // namespace

void RegisterCombatTemplates() {
    for (const Template& recipe : Arsenal::Get().templates) RegisterNetworkTemplate(recipe);
}

void AddCombatTo(Object& character, Object& model) {
    character.Add<NetworkTransform>();
    auto& mover = character.Add<ThirdPersonController>();
    mover.playableCharacter = character.Get<PlayableCharacter>();
    mover.GroundLayers = LayerMask::Of(Layers::kGround, Layers::kProp);
    mover.controller = &character.Add<CharacterController>();
    mover.capsuleCollider = &AddHitBox(character);
    AddAim(mover);
    AddAnimation(mover, model);

    // Both dereferences need AddAim and AddAnimation to have run. The lines below in turn read the
    // weapon manager made here, so it can't move down either.
    mover.weaponManager = &Dredgeling::AddWeapons(character, *mover.animator, *mover.cameraTarget);
    mover.weaponManager->thirdPersonController = &mover;
    mover.ikControls = mover.weaponManager->iK_Controls;
    mover.playerUI = &PlayerUI::Build(mover);
    ZiplineRope::Add(mover);
    character.Add<NetworkInputHandler>(mover);
}

LineRenderer& AddCombatScene(Object& root) {
    // The mask is the complement of the solid layers, so projectiles are separated from everything
    // except those.
    Physics::SeparateLayers(Layers::kProjectile, {~Layers::kSolid.bits});
    Physics::SeparateLayers(Layers::kHitBox, LayerMask::Of(Layers::kCharacter));
    Utilities::Demo::AddCameraRig(root);
    // Each pool's tag is the key it is asked for by, so it has to be the same constant that the
    // users of the pool name.
    root.AddChild("Pools").Add<ObjectPooler>().pools = {
        {RangedWeapon::kExplosionPoolTag, FloorExplosion(), kPooledExplosions},
        {DebrisHandler::kPoolTag, DebrisHandler::Recipe(), kPooledDebris},
    };
    return TrajectoryLine::Build(root);
}

}  // namespace Quorvane::Vantrel
