/*
 * Holds the replicas by id and drives them through the frame. Arriving messages act on them at
 * once, but new objects wait in `unannounced` until Settle() tells the game. At the end of a frame
 * a due tick gathers input and ticks the replicas owned here, then callbacks run, and then writes
 * are published and flushed. Begin() has to come before AdoptScene(), because it clears the
 * replicas.
 */
#include "net/network_world.h"

#include "net/relay_connection.h"

namespace Quorvane {

// The transport is served even without a runner, so that a closed link can finish saying goodbye.
NetworkWorld::NetworkWorld() {
    App::Current().During(Phase::Receive).Connect(this, [] {
        if (auto* transport = FindService<Relay::Transport>()) transport->Poll();
    });
    App::Current().During(Phase::Send).Connect(this, &NetworkWorld::FinishFrame);
}

void NetworkWorld::Begin(NetworkRunner& newRunner, RelayConnection& newConnection, const Relay::Joined& joined) {
    // Done while `runner` and `roster` are still those of the earlier session, since Remove()
    // hands them to listeners.
    Clear();
    runner = newRunner;
    connection = &newConnection;
    roster = Roster(joined.players);
    // The age is in milliseconds: 1500 starts the clock at 1.5 seconds.
    clock.Start(static_cast<double>(joined.sessionAge) / 1000);
}

void NetworkWorld::AdoptScene(bool isNew) {
    if (isNew) ofScene = ReplicateScene(*this);
    for (const auto& replica : ofScene) {
        // In a scene that has stayed, an object may have been destroyed since.
        if (!replica->Root()) continue;
        Admit(replica);
        unannounced.push_back(replica);
    }
}

void NetworkWorld::End() {
    // The last writes need the replicas and the connection, so they go first. The connection is
    // let go before the flush, and nothing that Clear() sets off can be posted.
    properties.Publish();
    if (connection) std::exchange(connection, nullptr)->Flush();
    Clear();
    runner = nullptr;
    roster = {};
}

// It is posted before it wakes, because waking may already send calls.
NetworkObject& NetworkWorld::Spawn(std::string_view templateName, NetworkPose pose, PlayerRef inputAuthority) {
    const Blueprint blueprint{NetworkTemplates::KeyOf(templateName), pose, inputAuthority};
    const Template* recipe = templates.Find(blueprint.templateKey);
    if (!recipe) throw std::logic_error(fmt::format("The template \"{}\" is not registered.", templateName));

    // The serial is not reset between sessions, so a new session does not reuse the ids of the
    // last.
    const NetworkId id{roster.Local(), ++lastSerial};
    Post(Relay::SpawnObject{id, Relay::Encode(blueprint)});
    const auto replica = Build(id, *recipe, blueprint);
    Announce(*replica);
    return *replica->Root();
}

void NetworkWorld::Despawn(NetworkId id) {
    if (!replicas.contains(id)) return;
    PostInOrder(Relay::DespawnObject{id});
    Remove(id);
}

void NetworkWorld::Remove(NetworkId id) {
    // The entry leaves the map before listeners run, so a nested removal of the same id finds
    // nothing. The extracted node keeps the replica alive to the end.
    const auto entry = replicas.extract(id);
    if (!entry) return;
    Replica& replica = *entry.mapped();
    NetworkObject* root = replica.Root();
    // An object that was never announced leaves silently, so the game sees no exit without an
    // entry.
    if (root && runner && replica.IsAnnounced()) runner->onObjectExitAOI.Emit(*runner, *root, roster.Local());
    replica.Retire();
    if (root) root->GetObject().Destroy();
}

void NetworkWorld::RemoveAllOf(PlayerRef spawner) {
    // Looked up afresh each time, because a removal runs listeners that may remove further
    // objects.
    const auto first = [&] { return replicas.lower_bound({spawner}); };
    while (first() != replicas.end() && first()->first.spawner == spawner) Remove(first()->first);
}

void NetworkWorld::TakeOverScene() {
    ticking.insert(ticking.end(), ofScene.begin(), ofScene.end());
    for (const auto& replica : ofScene) replica->GainAuthority();
}

NetworkBehaviour* NetworkWorld::Find(BehaviourId id) const {
    const auto replica = FindReplica(id.object);
    return replica ? replica->Behaviour(id.number) : nullptr;
}

void NetworkWorld::Post(const Relay::Message& message) {
    if (connection) connection->Post(message);
}

void NetworkWorld::PostInOrder(const Relay::Message& message) {
    properties.Publish();
    Post(message);
}

void NetworkWorld::Receive(const Relay::SpawnObject& spawn) {
    Blueprint blueprint;
    const PlayerRef spawner = spawn.object.spawner;
    // An id without a spawner belongs to the scene, and so cannot be spawned. Repeats and this
    // peer's own spawns are dropped as well.
    if (!spawner || spawner == roster.Local() || replicas.contains(spawn.object)) return;
    const Template* recipe = Relay::Decode(spawn.payload, blueprint) ? templates.Find(blueprint.templateKey) : nullptr;
    if (!recipe) return LogWarning("Player {} spawned an object that is not known here.", spawner.id);
    // It is in the map already, so writes that follow reach it before the game hears of it.
    unannounced.push_back(Build(spawn.object, *recipe, blueprint));
}

// For a late joiner this comes ahead of the state, and the object goes without ever having been announced.
void NetworkWorld::Receive(const Relay::DespawnObject& despawn) {
    const auto replica = FindReplica(despawn.object);
    if (replica && (despawn.object.spawner || replica->IsAnnounced())) Settle();
    // Settling may have removed it already; an unknown id does nothing.
    Remove(despawn.object);
}

void NetworkWorld::Receive(const Relay::SetPlayerObject& choice) {
    // Filed under the spawner of the object, so a choice can only ever affect the player that
    // spawned it.
    if (Roster::Entry* entry = roster.Find(choice.object.spawner)) entry->playerObject = choice.object;
}

void NetworkWorld::Receive(const Relay::Call& call) {
    // The call must find everything that was sent before it in place. Its target is looked up only
    // afterwards, as a callback may have removed it.
    Settle();
    Route(call);
}

void NetworkWorld::Settle() {
    // The list is swapped out first, so what listeners add waits for the next time. Change
    // callbacks follow the announcements.
    for (const auto& replica : std::exchange(unannounced, {})) Announce(*replica);
    properties.RunCallbacks();
}

std::shared_ptr<Replica> NetworkWorld::Build(NetworkId id, const Template& recipe, const Blueprint& blueprint) {
    const auto replica = std::make_shared<Replica>(*this, id, blueprint.inputAuthority);
    const BuildScope scope;
    Object& object = Instantiate(recipe, blueprint.pose.position, blueprint.pose.rotation);
    replica->Add(object.GetOrAdd<NetworkObject>());
    for (NetworkBehaviour* behaviour : object.GetAllInChildren<NetworkBehaviour>(true)) replica->Add(*behaviour);
    Admit(replica);
    return replica;
}

void NetworkWorld::Admit(const std::shared_ptr<Replica>& replica) {
    // Listed before it goes live, so that a lookup by id already finds it.
    replicas[replica->id] = replica;
    replica->GoLive();
    if (replica->IsMine()) ticking.push_back(replica);
}

void NetworkWorld::Announce(Replica& replica) {
    if (!replica.isLive || !replica.Root()) return;
    replica.Announce();
    // Tested again, because announcing may have ended the replica.
    if (runner && replica.isLive) runner->onObjectEnterAOI.Emit(*runner, *replica.Root(), roster.Local());
}

std::shared_ptr<Replica> NetworkWorld::FindReplica(NetworkId id) const {
    const auto found = replicas.find(id);
    return found == replicas.end() ? nullptr : found->second;
}

void NetworkWorld::Clear() {
    while (!replicas.empty()) {
        // Taken one by one from the end, as listeners may change the map meanwhile. Objects of the
        // scene are only retired: `ofScene` keeps their replicas for AdoptScene().
        const NetworkId last = replicas.rbegin()->first;
        last.spawner ? Remove(last) : replicas.extract(last).mapped()->Retire();
    }
    unannounced.clear();
    ticking.clear();
}

void NetworkWorld::FinishFrame() {
    const int tick = clock.Tick();
    // Ticks that a long frame skips are not made up for: going from 10 to 13 runs one.
    const bool isTickDue = std::exchange(lastTick, tick) != tick;
    if (isTickDue) Tick();
    // Ahead of publishing, so that what callbacks write leaves with the same tick.
    properties.RunCallbacks();
    if (!isTickDue) return;
    properties.Publish();
    if (connection) connection->Flush();
}

// A tick may spawn, or end the session.
void NetworkWorld::Tick() {
    if (runner) runner->GatherInput();
    properties.Revert();
    for (std::size_t i = 0; i < ticking.size(); ++i) {
        // The copy keeps the replica alive, and the index stays valid when a spawn grows the list.
        // Ending the session empties it, hence the second test of the size. Finished entries are
        // nulled and erased after the loop, so that none is skipped.
        const auto replica = ticking[i];
        if (!replica->Tick() && i < ticking.size()) ticking[i] = nullptr;
    }
    std::erase(ticking, nullptr);
}

}  // namespace Quorvane
