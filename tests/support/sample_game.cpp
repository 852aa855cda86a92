/*
 * Builds a small networked match and describes its state as text, so that peers can be compared by
 * string. InstallSampleGame registers the template that the Referee asks for by name on spawning,
 * so it must run first. The Referee then fills in the local player's pawn and enrols it by RPC,
 * and the state authority adds it to the list.
 */
#include "support/sample_game.h"

#include <set>

#include "net/network_runner.h"

namespace Quorvane::Testing {
namespace {

void BuildPawn(Object& object) {
    object.Add<Pawn>();
    object.Add<NetworkTransform>();
    Object& hat = object.AddChild("Hat");
    hat.Add<NetworkObject>();
    hat.SetActive(false);
}

std::string NameOf(const Pawn* pawn) {
    return pawn ? pawn->name.Get() : "nobody";
}

}  // namespace

void Referee::OnSpawned() {
    scoreAtSpawn = score;
    NetworkObject& object = Spawn("Pawn", {0, 1, 0}, kNoRotation, LocalPlayer());
    Pawn& pawn = *object.Get<Pawn>();
    pawn.name = fmt::format("P{}", LocalPlayer().id);
    pawn.worn = object.GetObject().Find("Hat")->Get<NetworkObject>();
    Runner()->SetPlayerObject(LocalPlayer(), object);
    RPCEnrol(pawn);
}

void Referee::Announce(const std::string& text, Side winner) {
    heard.push_back(fmt::format("{} {} at {} from {}", text, EnumName(winner), score.Get(), RPCAnnounce.Sender().id));
}

void Referee::Praise(const Pawn* pawn) {
    heard.push_back(NameOf(pawn));
}

void InstallSampleGame() {
    RegisterNetworkTemplate({"Pawn", BuildPawn});
}

void BuildSampleMatch(Object& root) {
    root.AddChild("Referee").Add<Referee>();
    root.AddChild("Barrel").Add<NetworkTransform>();
}

std::string DescribeSampleGame(const Object& root) {
    const Referee& referee = *root.GetInChildren<Referee>();
    std::string text =
        fmt::format("{} {} {};", referee.score.Get(), EnumName(referee.side.Get()), NameOf(referee.leader));
    for (const Pawn* pawn : referee.pawns) text += " " + NameOf(pawn);

    // Sorted, because peers may hold the same objects in a different order. The pawn list above
    // keeps its own order, so a difference there does show.
    std::set<std::string> things;
    for (const NetworkTransform* transform : root.GetAllInChildren<NetworkTransform>()) {
        const Object& object = transform->GetObject();
        const Pawn* pawn = object.Get<Pawn>();
        const Vec3 at = object.Position();
        // Health counts only while `worn` leads to an object, so a lost reference shows as 0: ";
        // P1 100 at 0.00 0.00" becomes "; P1 0 at 0.00 0.00".
        things.insert(fmt::format("; {} {} at {:.2f} {:.2f}", pawn ? NameOf(pawn) : object.name,
                                  pawn && pawn->worn ? pawn->health.Get() : 0, at.x, at.z));
    }
    for (const std::string& thing : things) text += thing;
    return text;
}

}  // namespace Quorvane::Testing
