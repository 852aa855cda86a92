/*
 * Assembles a character from its components and registers the templates for characters, clones and
 * the heal and shield effects. The build order matters: PlayableCharacter comes first because its
 * data and abilities take it as an argument, and later steps read pointers that earlier ones
 * stored.
 */
#include "match/character/character_template.h"

#include "avatar/character_model.h"
#include "engine/render/particle_system.h"
#include "match/abilities/ability_control.h"
#include "match/abilities/phasing_clone.h"
#include "match/character/buffs/buff_debuff_manager.h"
#include "match/character/buffs/buff_icons.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/character/player_world_canvas.h"
#include "match/combat/combat_builders.h"
#include "match/combat/network_effect.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

void BuildCharacter(Object& root) {
    root.layer = Layers::kCharacter;
    auto& character = root.Add<PlayableCharacter>();
    character.playableCharacterData = &root.Add<PlayableCharacterData>(character);
    character.playerSkinManager = &AddCharacterModel(root, RaceState::none);
    character.overheadCanvas = &PlayerWorldCanvas::Build(root);
    character.playerSkinManager->teamText = character.overheadCanvas->teamText;

    AddCombatTo(root, character.playerSkinManager->GetObject());
    // The next two lines read through this pointer, so the object tree must hold a
    // ThirdPersonController by now.
    character.thirdPersonController = root.GetInChildren<ThirdPersonController>();
    character.playerUI = character.thirdPersonController->playerUI;
    character.playerWeaponManager = character.thirdPersonController->weaponManager;
    // The buff manager belongs on the root, because its OnSpawned looks up the character and its
    // data on its own object. The icons need the overhead canvas, which is built above.
    BuffIcons::Build(*character.overheadCanvas, root.Add<BuffDebuffManager>());

    character.abilityControl = &root.Add<AbilityControl>(character);
    Object& resist = root.AddChild("Resist");
    resist.Add<ParticleSystem>("effects/resist.json");
    // Starts hidden; the ability control reaches it through resistVFX.
    resist.SetActive(false);
    character.abilityControl->resistVFX = {&resist};
}

}  // namespace

void RegisterCharacterTemplates() {
    RegisterNetworkTemplate({kCharacterTemplate, BuildCharacter});
    RegisterCloneTemplate();
    // The name is a constant of PlayableCharacterData, so a spawn that uses it cannot drift from
    // this registration.
    RegisterNetworkTemplate(EffectTemplate(PlayableCharacterData::kHealEffect,
                                           {.particles = "effects/heal.json", .sound = "character/heal"}));
    RegisterNetworkTemplate(EffectTemplate(PlayableCharacterData::kShieldEffect,
                                           {.particles = "effects/shield.json", .sound = "character/shield_up"}));
}

}  // namespace Quorvane::Vantrel
