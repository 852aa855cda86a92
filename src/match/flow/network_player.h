/*
 * Declares the two components that stand for a player in the room: the shared data, whose changes
 * redraw the list, and the root that holds references to that data and to the team. The remote
 * calls are open to any peer, and the handlers decide who acts on them.
 */
#pragma once

#include "net/networking.h"

namespace Quorvane::Vantrel {

// Declared and not included, since player_object.h includes this header.
class PlayerObject;

// What the room knows of a player.
class NetworkPlayerData final : public NetworkBehaviour {
public:
    // A change runs Show, which renames the object and asks for the player list to be refreshed.
    // Score and isDefeated have no such handler.
    NetworkedText<16> NickName{this, &NetworkPlayerData::Show};
    Networked<int> Score{this};
    Networked<bool> ready{this, false, &NetworkPlayerData::Show};
    NetworkedText<16> bannerID{this, &NetworkPlayerData::Show};
    Networked<bool> isDefeated{this};

    void SetReady(bool value) { ready = value; }
    void AddToScore(int points) { Score += points; }

    void OnSpawned() override;

private:
    void Show();
    void PressReady();
};

// The root of a player, owned by that player's peer. It registers with the `GameController`.
class NetworkPlayer final : public NetworkBehaviour {
public:
    // Both references are kept, so the two components must exist first and last as long as this
    // one.
    NetworkPlayer(NetworkPlayerData& networkPlayerData, PlayerObject& playerObject)
        : networkPlayerData(networkPlayerData), playerObject(playerObject) {}

    // A position, and Euler angles.
    Rpc<Vec3, Vec3> RPCSetPosition{this, From::Anyone, To::All, &NetworkPlayer::SetPosition};
    Rpc<> RPCCheckReadyState{this, From::Anyone, To::All, &NetworkPlayer::RefreshRoom};
    Rpc<std::string> RPCPlayerLeft{this, From::Anyone, To::All, &NetworkPlayer::ShowLeaver};

    // The spawn test comes first, so authority is never asked about before the object is on the
    // network.
    bool IsLocalPlayer() const { return IsSpawned() && HasStateAuthority(); }
    bool CanGiveInput() const { return IsSpawned() && HasInputAuthority(); }
    void CheckAuthorities() const;

    NetworkPlayerData& networkPlayerData;
    PlayerObject& playerObject;

    void OnSpawned() override;
    void OnDisable() override;

private:
    void Register();
    void SetPosition(Vec3 position, Vec3 angles);
    void RefreshRoom();
    void ShowLeaver(const std::string& message);
};

}  // namespace Quorvane::Vantrel
