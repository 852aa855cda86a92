/*
 * Builds and runs a decoy of a character. BuildClone assembles it from a network template with its
 * hit box off, then InitialiseClone copies the caster's animation, look and weapon onto it and
 * starts the glow. The end of the caster's turn reaches EnablePhysics through a signal, and
 * DestroyObject tells the caster before it despawns the clone.
 */
#include "match/abilities/phasing_clone.h"

#include "avatar/character_model.h"
#include "base/waits.h"
#include "engine/audio/mixer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model_instance.h"
#include "match/character/playable_character.h"
#include "match/character/player_world_canvas.h"
#include "match/combat/weapons/arsenal.h"
#include "match/flow/level_controller.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kPlainFresnel = 10;  // a thin outline
constexpr float kFullFresnel = -10;  // covers it all
constexpr Color kPhasingGlow = Color::Hex(0xB8A8FF);
constexpr Vec3 kHitBoxSize{0.8f, 1.8f, 0.8f};

constexpr std::array kShownWeapons{WeaponName::Rifle,   WeaponName::Sword, WeaponName::Dagger,
                                   WeaponName::Grenade, WeaponName::Axe,   WeaponName::Mortar};

// Works on a copy and changes the Fresnel values alone, so the rest of the part's own look shows
// through the glow.
Material Phasing(const Material& own) {
    Material look = own;
    look.fresnelColour = kPhasingGlow;
    look.fresnelPower = kPlainFresnel;
    return look;
}

void AddWeaponModels(PhasingClone& clone, Object& model) {
    Object* socket = model.Find("Socket_Weapon");
    for (const WeaponData& data : Arsenal::Get().weapons) {
        if (!socket || std::ranges::find(kShownWeapons, data.weaponName) == kShownWeapons.end()) continue;
        Object& weapon = AddModel(*socket, data.model);
        weapon.SetActive(data.weaponName == WeaponName::Rifle);
        clone.weapons[data.weaponName] = &weapon;
    }
    clone.current_weapon = clone.weapons[WeaponName::Rifle];
}

void BuildClone(Object& root) {
    root.tag = PhasingClone::kTag;
    root.layer = Layers::kCharacter;  // so that the x-ray shows it as it shows a character
    auto& clone = root.Add<PhasingClone>();
    clone.skin = &AddAnimatedCharacterModel(root, RaceState::none);
    clone.animator = clone.skin->GetObject().Get<Animator>();
    clone.skin->GetObject().Add<CloneAnimatorExceptionHandler>();
    clone.ik_Controls = &root.Add<IK_Controls>(*clone.animator);
    clone.panel = &PlayerWorldCanvas::Build(root);
    clone.skin->teamText = clone.panel->teamText;
    AddWeaponModels(clone, clone.skin->GetObject());

    Object& hitBox = root.AddChild("HitBox");
    hitBox.tag = PhasingClone::kTag;
    hitBox.layer = Layers::kHitBox;
    // The centre is raised by half the height, 1.8 / 2 = 0.9, so that the box stands on the
    // clone's origin and reaches from 0 to 1.8.
    clone.boxCollider = &hitBox.Add<BoxCollider>(kHitBoxSize, Vec3(0, kHitBoxSize.y / 2, 0));
    clone.boxCollider->SetEnabled(false);
    clone.rigidBody = &hitBox.Add<RigidBody>();
    clone.rigidBody->useGravity = false;
    clone.rigidBody->SetKinematic(true);
}

}  // namespace

void RegisterCloneTemplate() {
    RegisterNetworkTemplate({PhasingClone::kTemplate, BuildClone});
}

void PhasingClone::OnStart() {
    networkObjectToDestroy = GetObject().Get<NetworkObject>();
}

void PhasingClone::InitialiseClone(PlayableCharacter& playableCharacter, const Animator& orignal, activeIK ik,
                                   const CloneLook& look) {
    parentObject = playableCharacter;
    playableCharacter.onTurnEnded.Connect(this, &PhasingClone::EnablePhysics);
    animator->CopyParameters(orignal);
    ik_Controls->currentIK = ik;
    ik_Controls->EnableRelevantIK();

    skin->SetRace(look.race);
    skin->SetTeam(look.teamName);
    panel->IDText->text = look.name;
    panel->RaceText->text = std::string(EnumName(look.race));
    panel->ShowTeam(look.teamName);
    panel->ShowVitals(look.health, look.maxHealth, look.shield, look.MaxShield);
    LevelController::CloneArmor(look.headItemID, look.handItemID, look.torsoItemID, look.legItemID, *skin);
    ShowWeapon(look.weapon);

    PlaySoundAt("abilities/phasing", GetObject().Position());
    // Started after the race, team and armour are set, because GlowIn records the materials it
    // finds and puts those back at the end.
    StartRoutine(GlowIn());
}

// A thrown weapon has no model here, so it holds nothing.
void PhasingClone::ShowWeapon(WeaponName weapon) {
    for (auto& [name, model] : weapons) model->SetActive(name == weapon);
    // Looked up with find, since indexing would add an empty entry for a weapon without a model,
    // and the loop above would call through it next time.
    const auto shown = weapons.find(weapon);
    current_weapon = shown == weapons.end() ? nullptr : shown->second;
}

Routine PhasingClone::GlowIn() {
    parts.Gather({&skin->GetObject()});
    parts.DrawWith(Phasing);
    // The power falls from 10 to -10 in the first second and climbs back in the next: a quarter of
    // a second in, it is 10 - 20 * 0.25 = 5, and at half a second 0.
    for (float t = 0; t < kGlowSeconds; t += Time().deltaTime, co_await NextFrame())
        parts.SetFresnelPower(kPlainFresnel + (kFullFresnel - kPlainFresnel) * (t / kGlowSeconds));
    for (float t = 0; t < kGlowSeconds; t += Time().deltaTime, co_await NextFrame())
        parts.SetFresnelPower(kFullFresnel + (kPlainFresnel - kFullFresnel) * (t / kGlowSeconds));
    // The loop stops short of its end value and the glow's colour is still on the parts, so the
    // recorded materials have to be put back.
    parts.Restore();
}

void PhasingClone::EnablePhysics() {
    boxCollider->SetEnabled(true);
    rigidBody->useGravity = true;
    rigidBody->SetKinematic(true);
}

void PhasingClone::DestroyObject() {
    // Any peer may send this call to all, so two strikes can bring it twice. The exchange sets the
    // flag and returns its old value, and the second call ends before the caster is told again.
    if (std::exchange(destroyed, true)) return;
    // Fetched again, so that the call does not depend on OnStart having run.
    networkObjectToDestroy = GetObject().Get<NetworkObject>();
    // The caster may be gone by now; the clone despawns all the same.
    if (parentObject && networkObjectToDestroy) parentObject->DestroyClone(*networkObjectToDestroy);
    if (!networkObjectToDestroy) return LogError("Destroy 2");
    LogError("Destroy 1");
    networkObjectToDestroy->Despawn();
}

}  // namespace Quorvane::Vantrel
