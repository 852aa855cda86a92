#pragma once

#include <map>

#include "match/character/buffs/buff_debuff.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

class PlayableCharacter;
class PlayableCharacterData;

// Runs a character's buffs and debuffs. Every peer keeps the list and its timing; only the character's owner changes
// the stats and deals the damage, so each takes effect once.
class BuffDebuffManager final : public NetworkBehaviour {
public:
    // Refused while one of the same effect type runs. Does nothing for an empty one.
    void ApplyBuffDebuff(const BuffDebuff* buffDebuff);
    void ApplyBuffDebuffByType(BuffDebuffEffectType type);
    void RemoveBuffDebuff(const BuffDebuff* buffDebuff);
    // Each end effect applies once.
    void ClearAllBuffsDebuffs();
    bool IsBuffDebuffActive(BuffDebuffEffectType type) const;
    // The first of the catalogue, or empty.
    const BuffDebuff* GetBuffDebuffByEffectType(BuffDebuffEffectType type) const;

    std::vector<const BuffDebuff*> allBuffsDebuffs;
    PlayableCharacterData* characterData = nullptr;
    PlayableCharacter* playableCharacter = nullptr;
    std::vector<BuffDebuff> activeBuffsDebuffs;
    Signal<> onChanged;  // on every peer, when one starts or ends

    void OnSpawned() override;

private:
    Rpc<BuffDebuff> RPCStartBuffDebuff{this, From::Anyone, To::All, &BuffDebuffManager::Start};
    Rpc<BuffDebuffEffectType> RPCEndBuffDebuff{this, From::Anyone, To::All, &BuffDebuffManager::End};
    Rpc<> RPCClearBuffsDebuffs{this, From::Anyone, To::All, &BuffDebuffManager::Clear};

    void Start(BuffDebuff buff);
    void End(BuffDebuffEffectType type);
    void Clear();
    // `sign` is 1 at the start and -1 at the end.
    void ChangeStat(const BuffDebuff& buff, int sign) const;
    void Hurt(const BuffDebuff& buff) const;
    Routine Run(BuffDebuff buff);

    std::map<BuffDebuffEffectType, RoutineHandle> running;
};

}  // namespace Quorvane::Vantrel
