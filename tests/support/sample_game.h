#pragma once

#include "net/network_transform.h"
#include "net/networking.h"

// A tiny game that uses every kind of networked member, for the tests and the fuzzer of the network floor.
namespace Quorvane::Testing {

enum class Side { Red, Blue };

class Pawn;

// An object of the scene: counts, and keeps a list of the pawns.
class Referee final : public NetworkBehaviour {
public:
    Networked<int> score{this, 0, &Referee::OnScoreChanged};
    Networked<Side> side{this};
    Networked<Pawn*> leader{this};
    Networked<TickTimer> timer{this};
    NetworkedList<Pawn*, 8> pawns{this};

    Rpc<int> RPCScore{this, From::Anyone, To::StateAuthority, [this](int points) { score += points; }};
    Rpc<Pawn&> RPCEnrol{this, From::Anyone, To::StateAuthority, [this](Pawn& pawn) { pawns.Add(&pawn); }};
    Rpc<std::string, Side> RPCAnnounce{this, From::StateAuthority, To::All, &Referee::Announce};
    Rpc<Pawn*> RPCPraise{this, From::Anyone, To::All, &Referee::Praise};
    Rpc<Handle<Pawn>> RPCMourn{this, From::Anyone, To::Others, &Referee::Praise};

    std::vector<std::string> heard;
    std::vector<int> scoresSeen;
    int scoreAtSpawn = -1;
    int takeovers = 0;
    int ticksRun = 0;

    void OnSpawned() override;
    void OnAuthorityGained() override { ++takeovers; }

private:
    void OnNetworkTick() override { ++ticksRun; }
    void OnScoreChanged() { scoresSeen.push_back(score); }
    void Announce(const std::string& text, Side winner);
    void Praise(const Pawn* pawn);
};

// Each peer spawns one as its player object. It has a hidden, nested object called "Hat".
class Pawn final : public NetworkBehaviour {
public:
    NetworkedText<16> name{this};
    Networked<int> health{this, 100};
    Networked<NetworkObject*> worn{this};

    Rpc<int> RPCSetHealth{this, From::Anyone, To::All, [this](int value) { health = value; }};

    std::string nameAtSpawn;

    void OnSpawned() override { nameAtSpawn = name; }
};

void InstallSampleGame();
void BuildSampleMatch(Object& root);

// The networked state as a device sees it, equal on peers that agree.
std::string DescribeSampleGame(const Object& root);

}  // namespace Quorvane::Testing
