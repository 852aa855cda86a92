#pragma once

#include "avatar/player_skin_manager.h"
#include "catalog/modes/teams.h"
#include "match/abilities/fading_parts.h"
#include "match/combat/weapons/ik_controls.h"
#include "match/combat/weapons/weapon_data.h"

namespace Quorvane {
class BoxCollider;
class RigidBody;
}  // namespace Quorvane

namespace Quorvane::Vantrel {

class PlayableCharacter;
class PlayerWorldCanvas;

// Sits on a clone's model, where the events of the animation it copied arrive and are let go.
class CloneAnimatorExceptionHandler final : public Component {};

// What a clone copies of its caster at the moment of casting.
struct CloneLook {
    std::string name;
    RaceState race = RaceState::none;
    Teams teamName = Teams::def;
    int health = 0, maxHealth = 0, shield = 0, MaxShield = 0;
    // Item IDs.
    std::string headItemID, handItemID, torsoItemID, legItemID;
    WeaponName weapon = WeaponName::None;
};

// A decoy of a character: it looks like it did when it was cast, glows in, and goes on every peer at the first strike
// or blast that reaches it. Its hit box comes on when its caster's turn ends.
class PhasingClone final : public NetworkBehaviour {
public:
    static constexpr const char* kTemplate = "PhasingClone";
    static constexpr const char* kTag = "Clone";
    static constexpr float kGlowSeconds = 1;  // each way

    // On every peer.
    void InitialiseClone(PlayableCharacter& playableCharacter, const Animator& orignal, activeIK ik,
                         const CloneLook& look);
    void EnablePhysics();
    void HitOff() {}

    Rpc<> RPC_DestroyObject{this, From::Anyone, To::All, &PhasingClone::DestroyObject};

    Handle<PlayableCharacter> parentObject;
    Animator* animator = nullptr;
    BoxCollider* boxCollider = nullptr;
    RigidBody* rigidBody = nullptr;
    IK_Controls* ik_Controls = nullptr;
    PlayerSkinManager* skin = nullptr;
    PlayerWorldCanvas* panel = nullptr;
    std::map<WeaponName, Object*> weapons;  // the models it can hold; the rifle at first
    Object* current_weapon = nullptr;       // empty when it holds none that it can show

private:
    void OnStart() override;
    void ShowWeapon(WeaponName weapon);
    void DestroyObject();
    Routine GlowIn();

    NetworkObject* networkObjectToDestroy = nullptr;
    FadingParts parts;
    bool destroyed = false;
};

void RegisterCloneTemplate();

}  // namespace Quorvane::Vantrel
