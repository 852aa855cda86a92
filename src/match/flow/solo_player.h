/*
 * Declares a stand-alone player in two components: networked data that draws itself on the name
 * and health widgets, and a root that takes remote calls and passes them to the mover or the data.
 * The calls differ in who carries them out, either every peer or just the owner.
 */
#pragma once

#include "avatar/player_skin_manager.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/character/mover/third_person_controller.h"
#include "net/networking.h"

// A player who is a single character, with no team and no turn controller. No game mode spawns one.
namespace Quorvane::Vantrel::Dredgeling {

// The widgets and the skin are held by reference, so they must outlive this component.
class NetworkPlayerData final : public NetworkBehaviour {
public:
    NetworkPlayerData(Text& nicknameText, Image& healthBar, Text& healthText, PlayerSkinManager& skin)
        : nicknameText(nicknameText), healthBar(healthBar), healthText(healthText), skin(skin) {}

    Networked<int> token{this};
    NetworkedText<16> NickName{this, &NetworkPlayerData::Show};
    Networked<int> Score{this};
    // This and MaxHealth both redraw on a change, because the text and the fill depend on the two
    // together. IsDead changes without a redraw.
    Networked<int> CurrentHealth{this, 0, &NetworkPlayerData::Show};
    Networked<int> MaxHealth{this, 0, &NetworkPlayerData::Show};
    Networked<bool> IsDead{this};
    Networked<bool> ready{this};

    // The team goes straight to the skin on each peer and isn't stored in a networked field here.
    Rpc<Teams> RPCSetTeam{this, From::Anyone, To::All, [this](Teams team) { skin.SetTeam(team); }};

    void SetMaxHealth(int health);
    void Damage(int amount);
    void AddToScore(int points) { Score += points; }
    void SetReady(bool value) { ready = value; }

    void OnSpawned() override;

private:
    void Show();

    Text& nicknameText;
    Image& healthBar;
    Text& healthText;
    PlayerSkinManager& skin;
};

// Tints the triggers that it enters green, and those that it leaves red.
class NetworkPlayer final : public NetworkBehaviour, public ContactListener {
public:
    NetworkPlayer(ThirdPersonController& mover, NetworkPlayerData& data) : data(data), mover(mover) {}

    // Carried out by the owner alone, unlike the team player's call of the same name, which runs
    // on all peers.
    Rpc<Vec3, Vec3> RPCSetPosition{this, From::Anyone, To::StateAuthority, &NetworkPlayer::SetPosition};
    Rpc<> RPCInit{this, From::Anyone, To::All, &NetworkPlayer::Init};
    // Accepted and ignored, as there are no turns for this player.
    Rpc<bool> RPCSetTurn{this, From::Anyone, To::All, [](bool) {}};
    // Stops the movement input on all peers but leaves the health and IsDead as they are. RPCInit
    // switches the input on again.
    Rpc<> RPCSetDead{this, From::Anyone, To::All, [this] { mover.inputActive = false; }};
    // Goes to the owner, who clears the ready flag and shows the winner's name on that device.
    Rpc<std::string> RPCShowGameOver{this, From::Anyone, To::StateAuthority, &NetworkPlayer::ShowGameOver};

    NetworkPlayerData& data;

    void OnSpawned() override;
    void OnTouch(const Contact& contact) override;
    void OnSeparate(const Contact& contact) override;

private:
    // Moves the mover's object, not this component's own. The angles are Euler angles and are
    // turned into a rotation here.
    void SetPosition(Vec3 position, Vec3 angles) { mover.GetObject().SetPose(position, Euler(angles)); }
    void Init();
    void ShowGameOver(const std::string& winnerName);

    ThirdPersonController& mover;
};

}  // namespace Quorvane::Vantrel::Dredgeling
