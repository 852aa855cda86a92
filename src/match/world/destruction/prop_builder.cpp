/*
 * Assembles destructible props from models and the extras stored in them. `AddProps` builds one
 * per map mark through `AddProp`, then links neighbours. The order inside `AddProp` matters: the
 * children become pieces first, then `AssignAnchors` gathers them, and only then can the handler
 * take over the list.
 */
#include "match/world/destruction/prop_builder.h"

#include "base/enum_names.h"
#include "base/text.h"
#include "engine/physics/physics.h"
#include "engine/render/model_instance.h"
#include "match/world/destruction/assign_anchors.h"
#include "match/world/destruction/destruction_manager.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kEffectHeight = 1.3f;  // that the smash effects are made for, in metres
constexpr float kPieceMass = 2.5f;     // kilograms: a hard blow throws a piece some metres, not off the map

RigidBody& AddBody(Object& object, Vec3 size, Vec3 centre = {}) {
    object.Add<BoxCollider>(size, centre);
    auto& body = object.Add<RigidBody>();
    // Starts kinematic, so that nothing moves until it is broken off or comes loose.
    body.SetKinematic(true);
    return body;
}

ModularDestruction& AddPiece(Object& object) {
    const DataField& extras = ExtrasOf(object);
    auto& piece = object.Add<ModularDestruction>();
    piece.isMask = extras.Or("isMask", false);
    piece.isBase = extras.Or("isBase", false);
    // A mask is only a look: it gets no collider, body or debris layer, and needs no "size" in its
    // extras.
    if (piece.isMask) return piece;
    object.layer = Layers::kDebris;
    AddBody(object, extras["size"].As<Vec3>()).mass = kPieceMass;
    return piece;
}

void Chain(const std::vector<ModularDestructionHandler*>& props) {
    // Each pair is met in both orders, so the links are mutual. With props at 0, 2 and 4 metres,
    // the outer two are too far apart to be linked, yet destroying one still reaches the other
    // through the middle one.
    for (ModularDestructionHandler* prop : props) {
        for (ModularDestructionHandler* other : props) {
            const Vec3 feet = prop->GetObject().Position(), otherFeet = other->GetObject().Position();
            if (other != prop && Distance(feet, otherFeet) <= kChainReach)
                prop->chainDestructionList.emplace_back(other);
        }
    }
}

}  // namespace

ModularDestructionHandler& AddProp(Object& mark, const std::string& path) {
    // The model must hold a node named "Prop", whose children are the pieces.
    Object& prop = *AddModel(mark, path).Find("Prop");
    const DataField& extras = ExtrasOf(prop);
    const auto size = extras["size"].As<Vec3>();
    prop.layer = Layers::kProp;
    // The box is centred half its height up: for a height of 2 metres it spans 0 to 2 above the
    // prop's origin.
    AddBody(prop, size, kUp * size.y / 2.f);

    auto& health = prop.Add<HealthModule>();
    health.MaxHealth = extras["health"].As<float>();
    auto& anchors = prop.Add<AssignAnchors>();
    anchors.layerMask = LayerMask::Of(Layers::kDebris);
    for (Object* child : prop.Children()) AddPiece(*child);
    anchors.PupulatePieces();
    anchors.UseAuthoredAnchors();

    auto& handler = prop.Add<ModularDestructionHandler>();
    handler.myParticleType = extras["particle"].As<DestructionParticleType>();
    // The enumerator's name picks the file, as `Debris` picks effects/smash_debris.json, so
    // renaming one changes the effect asked for.
    handler.destruction_VFX = fmt::format("effects/smash_{}.json", ToLower(EnumName(handler.myParticleType)));
    // A prop of 1.95 metres gets 1.95 / 1.3 = 1.5; smaller props than the effect was made for stay
    // at 1, and tall ones stop at 2.
    handler.vfxScale = std::clamp(size.y / kEffectHeight, 1.f, 2.f);
    handler.pieces = anchors.GetPieces();
    handler.healthModule = &health;
    handler.rigidbody = prop.Get<RigidBody>();
    handler.sound = &prop.Add<AudioSource>("world/prop_break", AudioSource::kInWorld);
    return handler;
}

std::vector<ModularDestructionHandler*> AddProps(Object& root, const Map& map) {
    // Keeps rubble from pushing or blocking characters, as it lies differently on each peer.
    Physics::SeparateLayers(Layers::kDebris, LayerMask::Of(Layers::kCharacter, Layers::kHitBox));
    root.AddChild("DestructionManager").Add<DestructionManager>();
    std::vector<ModularDestructionHandler*> props;
    for (Object* mark : map.Marks("Prop")) props.push_back(&AddProp(*mark, ExtrasOf(*mark)["prop"].As<std::string>()));
    // Needs the finished list, since it compares every prop with every other.
    Chain(props);
    return props;
}

}  // namespace Quorvane::Vantrel
