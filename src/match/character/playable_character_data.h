#pragma once

#include <map>

#include "catalog/races/race.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

class BuffDebuffManager;
class PlayableCharacter;
struct BuffDebuff;

enum class CharacterStats { Shield, RangedATK, CriticalHitChance, Agility, MaxHealth };

// A character's stats and the damage rule. The peer that deals a hit works it out, and tells all the new values.
class PlayableCharacterData final : public NetworkBehaviour {
public:
    static constexpr int kFullHealth = 100;
    // The network templates of the effects that healing and shielding spawn.
    static constexpr const char* kHealEffect = "HealEffect";
    static constexpr const char* kShieldEffect = "ShieldEffect";

    explicit PlayableCharacterData(PlayableCharacter& playableCharacter) : playableCharacter(playableCharacter) {}

    Networked<int> CurrentHealth{this, kFullHealth, &PlayableCharacterData::ShowBars};
    Networked<int> MaxHealth{this, kFullHealth, &PlayableCharacterData::ShowBars};
    Networked<bool> IsDead{this};
    Networked<int> CurrentShield{this, 0, &PlayableCharacterData::ShowBars};
    Networked<int> MaxShield{this, 100};
    Networked<int> RangedATK{this, 20};
    Networked<float> CriticalHitChance{this, 0.1f};
    Networked<float> Agility{this, 5};  // the running speed, in metres a second
    Networked<bool> resist_ability_active{this};

    // The new health, the new shield, and the damage to show.
    Rpc<int, int, int> RPCUpdateDamageStats{this, From::Anyone, To::All, &PlayableCharacterData::TakeHit};
    // The new value, and the gain to show.
    Rpc<int, int> RPC_RestoreHealth{this, From::Anyone, To::All, &PlayableCharacterData::TakeHealth};
    Rpc<int, int> RPC_IncreaseShield{this, From::Anyone, To::All, &PlayableCharacterData::TakeShield};

    // Counts towards the local player's objectives. `race` is the attacker's, or `none`.
    void Damage(int amount, RaceState race);
    // Damage that nobody dealt: it counts towards nothing, and neither race nor resistance changes it.
    void DamageByWorld(int amount);
    int DamageAfterPowerDynamics(int initialDamage, RaceState dealerRace) const;
    void RestoreHealth(int amt);
    void IncreaseShield(int amt);
    void ManualKill();

    void HealthAndShieldChange();
    void UpdateChanges() { HealthAndShieldChange(); }
    void InitialiseHealthAndShield();
    void InitializeCollidersRBandControl();

    void SetMaxHealth(int health);
    void UpdateRangedATK(int value) { RangedATK = value; }
    void UpdateAgility(float value) { Agility = value; }
    void UpdateShield(int value) { CurrentShield = value; }
    void UpdateCriticalHitChance(float value) { CriticalHitChance = std::clamp(value, 0.0f, 1.0f); }
    // Only records the first percentage given for a stat.
    void UpdateCharacterStatBasedOnEnum(CharacterStats stat, float percentDifference) {
        defaultStats.emplace(stat, percentDifference);
    }
    void AddMaterial(const std::string& materialName, int itemValue) { materials[materialName] += itemValue; }
    int GetMaterialQuantity(const std::string& materialName) const;
    void ApplyBuffDebuff(const BuffDebuff* buffDebuff);

    PlayableCharacter& playableCharacter;
    const RaceSCRO* raceSO = nullptr;
    BuffDebuffManager* buffDebuffManager = nullptr;  // of the same object, once spawned
    std::map<CharacterStats, float> defaultStats;
    std::map<std::string, int> materials;
    Signal<> onHit;  // on every peer

    void OnSpawned() override;

private:
    struct Vitals {
        int health = 0;
        int shield = 0;
    };

    Vitals Latest() const;
    Vitals AfterHit(int damage) const;
    void TakeHit(int newHealth, int newShield, int damage);
    void TakeHealth(int newHealth, int restored);
    void TakeShield(int newShield, int restored);
    void TakeGain(Networked<int>& stat, int value, int restored);
    void SetSolid(bool solid);
    void ShowBars();

    // The owner's answer to one hit of a burst may arrive after the next has landed, and must not undo that.
    Vitals lastHit;
    double lastHitHoldsUntil = 0;
};

}  // namespace Quorvane::Vantrel
