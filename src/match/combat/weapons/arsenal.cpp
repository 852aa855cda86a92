/*
 * Turns the weapon file into an Arsenal: effects, projectiles, status effects and weapons, each
 * read by a small function that takes one field. Names in the file are resolved to templates and
 * pointers during the load, so a section can refer only to what has been read before it, and
 * Load's order matters. A projectile becomes a ProjectileRecipe, a callable kept in its template
 * that builds the object with its body, look, damage, lifetime and fuse. A wrong name is reported
 * at the field that holds it.
 */
#include "match/combat/weapons/arsenal.h"

#include "base/text.h"
#include "engine/content/data_field.h"
#include "engine/render/model_instance.h"
#include "match/character/playable_character_data.h"
#include "match/combat/projectiles/damage_on_collision.h"
#include "match/combat/projectiles/grenade.h"
#include "match/combat/projectiles/projectile.h"
#include "match/world/layers.h"
#include "net/network_rigid_body.h"

namespace Quorvane::Vantrel {
namespace {

std::string TextOf(const DataField& field, std::string_view key) {
    return field.Or<std::string>(key, "");
}

EffectLook ReadLook(const DataField& field) {
    return {.particles = TextOf(field, "particles"),
            .sound = TextOf(field, "sound"),
            .scale = field.Or("scale", 1.f),
            .shake = field.Or("shake", 0.f),
            .lasts = field.Or("lasts", false)};
}

// Empty when the field names none.
Template TemplateNamed(const Arsenal& arsenal, const DataField& field, std::string_view key) {
    // Searches only the templates read so far. A missing key is allowed and gives an empty
    // template, but an unknown name is an error, and the code below relies on Fail not returning,
    // since it then dereferences the result.
    const auto name = field.Find(key);
    if (!name) return {};
    const auto found = std::ranges::find(arsenal.templates, name->As<std::string>(), &Template::name);
    if (found == arsenal.templates.end()) name->Fail("no such effect or projectile");
    return *found;
}

struct Fuse {
    EffectLook explosion;
    float radius, criticalHitMultiplier;
};

// Holds its own strings, numbers and templates rather than the file's fields, because it stays in
// the arsenal's template list after Load has returned and its DataField is gone.
struct ProjectileRecipe {
    void operator()(Object& object) const {
        object.layer = Layers::kProjectile;
        AddBody(object);
        object.Add<DamageOnCollision>();
        auto& life = object.Add<DestroyNetworkObjectAfterTime>();
        life.lifetime = lifetime;
        life.onHitVFX = onHitVFX;

        auto& projectile = object.Add<Projectile>();
        projectile.look = &AddLook(object);
        projectile.trail = trail;
        projectile.bounceSound = bounceSound;
        if (fuse) AddFuse(object, *projectile.look);
    }

    void AddBody(Object& object) const {
        object.Add<SphereCollider>(radius).bounciness = bounciness;
        auto& body = object.Add<RigidBody>();
        body.mass = 0.3f;
        body.useGravity = falls;
        body.angularDrag = 12;  // so that it does not roll far
        // A shot that bounces goes on moving after a touch, so its body is kept in step over the
        // network; any other is flown by each peer from its launch alone.
        if (!bounceSound.empty()) object.Add<NetworkRigidBody>();
    }

    // Builds two levels because two things turn the shot: Projectile sets the rotation of the
    // outer look along the path, while the mesh inside carries the scale and the spin. On a single
    // object each would overwrite the other.
    Object& AddLook(Object& object) const {
        Object& look = object.AddChild("Look");
        Object& mesh = AddModel(look, model);
        mesh.SetLocalScale(Vec3(scale));
        if (spin == 0) return look;
        // On its edge, so that it tumbles head over haft.
        mesh.SetLocalRotation(Euler(0, 0, -90));
        mesh.Add<RotateObjectAboutYAxis>().rotationSpeed = spin;
        return look;
    }

    void AddFuse(Object& object, Object& look) const {
        auto& grenade = object.Add<Dredgeling::Grenade>();
        // The grenade gets the same look that the projectile moves, so both act on one object.
        grenade.look = &look;
        grenade.explosion = fuse->explosion;
        grenade.radius = fuse->radius;
        grenade.criticalHitMultiplier = fuse->criticalHitMultiplier;
    }

    std::string model, trail, bounceSound;
    float scale, radius, bounciness, spin, lifetime;
    bool falls;
    Template onHitVFX;
    std::optional<Fuse> fuse;
};

// The presence of a fuse is what makes a projectile a grenade: without the field no Grenade
// component is added. The blast's radius has no default here, while the critical multiplier falls
// back to 2.
std::optional<Fuse> ReadFuse(const std::optional<DataField>& field) {
    if (!field) return std::nullopt;
    return Fuse{ReadLook((*field)["explosion"]), (*field)["radius"].As<float>(),
                field->Or("criticalHitMultiplier", 2.f)};
}

// Model, radius and lifetime are read without a fallback. For the rest, leaving a key out gives a
// plain shot: full size, falling, with no bounce, spin, trail or fuse.
ProjectileRecipe ReadProjectile(const Arsenal& arsenal, const DataField& field) {
    return {.model = field["model"].As<std::string>(),
            .trail = TextOf(field, "trail"),
            .bounceSound = TextOf(field, "bounceSound"),
            .scale = field.Or("scale", 1.f),
            .radius = field["radius"].As<float>(),
            .bounciness = field.Or("bounciness", 0.f),
            .spin = field.Or("spin", 0.f),
            .lifetime = field["lifetime"].As<float>(),
            .falls = field.Or("falls", true),
            .onHitVFX = TemplateNamed(arsenal, field, "onHitVFX"),
            .fuse = ReadFuse(field.Find("fuse"))};
}

// The kind is not named in the file but follows from its keys: an entry with `statToChange`
// changes that stat by a percentage, and one without it deals damage over time. A
// `percentToChange` without a stat is therefore never read.
std::unique_ptr<StatusEffectData> ReadStatusKind(const DataField& field) {
    if (const auto stat = field.Find("statToChange")) {
        auto effect = std::make_unique<StatEffect>();
        effect->statToChange = stat->As<CharacterStats>();
        // The fallback is the new object's own value, so the defaults live in the effect types and
        // not here.
        effect->percentToChange = field.Or("percentToChange", effect->percentToChange);
        return effect;
    }
    auto effect = std::make_unique<DamageOverTime>();
    effect->damagePerSecond = field.Or("damagePerSecond", effect->damagePerSecond);
    return effect;
}

std::unique_ptr<StatusEffectData> ReadStatusEffect(const Arsenal& arsenal, const DataField& field) {
    auto effect = ReadStatusKind(field);
    effect->duration = field.Or("duration", effect->duration);
    effect->effectVfx = TemplateNamed(arsenal, field, "effectVfx");
    return effect;
}

// Whatever the file leaves out keeps its default.
template <class T>
void Read(const DataField& field, std::string_view key, T& value) {
    // The value is both fallback and target, so it must already hold its default when this is
    // called.
    value = field.Or(key, value);
}

void ReadAppearance(const Arsenal& arsenal, const DataField& field, WeaponData& weapon) {
    // Files are found by the weapon's enum name in lower case: `Ranged_Axe` takes
    // models/weapons/ranged_axe.glb and pictures/weapons/ranged_axe.png. Renaming an enumerator
    // thus means renaming its files.
    const std::string file = ToLower(EnumName(weapon.weaponName));
    weapon.model = fmt::format("models/weapons/{}.glb", file);
    weapon.weaponIcon = fmt::format("pictures/weapons/{}.png", file);
    weapon.excuteVFX = TemplateNamed(arsenal, field, "excuteVFX");
    weapon.onHitVFX = TemplateNamed(arsenal, field, "onHitVFX");
    weapon.strikeVFX = TemplateNamed(arsenal, field, "strikeVFX");
    Read(field, "vfxScaleMultiplier", weapon.vfxScaleMultiplier);
    Read(field, "mount", weapon.mount);
    Read(field, "recoilClip", weapon.recoilClip);
    Read(field, "attackSound", weapon.attackSound);
    Read(field, "attackSoundDelay", weapon.attackSoundDelay);
}

void ReadDamage(const Arsenal& arsenal, const DataField& field, WeaponData& weapon) {
    Read(field, "damage", weapon.damage);
    Read(field, "damageRadius", weapon.damageRadius);
    Read(field, "causeKnockback", weapon.causeKnockback);
    Read(field, "knockbackAmount", weapon.knockbackAmount);
    Read(field, "delayBeforeAttack", weapon.delayBeforeAttack);
    // Falls back to the delay read just above, so it must come after it: a file with 0.4 for
    // `delayBeforeAttack` and no jump value gives 0.4 for both.
    weapon.delayBeforeAttack_jump = field.Or("delayBeforeAttack_jump", weapon.delayBeforeAttack);
    const auto names = field.Find("statusEffectsOnDamage");
    for (const DataField& name : names ? names->Items() : std::vector<DataField>()) {
        const auto effect = arsenal.statusEffects.find(name.As<std::string>());
        if (effect == arsenal.statusEffects.end()) name.Fail("no such status effect");
        // A plain pointer to an effect that the arsenal's map owns. It stays good when the arsenal
        // is moved, since the effect itself lies on the heap, but not once the arsenal is
        // destroyed.
        weapon.statusEffectsOnDamage.push_back(effect->second.get());
    }
}

void ReadShot(const Arsenal& arsenal, const DataField& field, WeaponData& weapon) {
    weapon.projectileTemplate = TemplateNamed(arsenal, field, "projectileTemplate");
    // Takes the radius of the projectile's collider, so that the aiming preview sweeps a sphere of
    // the same size as the shot. A template that is not in the map leaves the default.
    const auto radius = arsenal.projectileRadii.find(weapon.projectileTemplate.name);
    if (radius != arsenal.projectileRadii.end()) weapon.shotRadius = radius->second;
    Read(field, "bulletsPerBurst", weapon.bulletsPerBurst);
    Read(field, "fireRatePS", weapon.fireRatePS);
    Read(field, "fireWithForce", weapon.fireWithForce);
    Read(field, "fireTowardsNozzel", weapon.fireTowardsNozzel);
    Read(field, "extraForceInDirection", weapon.extraForceInDirection);
    Read(field, "projectileSpeed", weapon.projectileSpeed);
    Read(field, "damageDelay", weapon.damageDelay);
    Read(field, "reactionAfterHit", weapon.reactionAfterHit);
    Read(field, "previewPoints", weapon.previewPoints);
    Read(field, "previewRadius", weapon.previewRadius);
    // Tested after the read, so it covers the default too; 0 and negative rates end here and not
    // at the first shot.
    if (weapon.fireRatePS <= 0) field["fireRatePS"].Fail("expected more than 0");
}

WeaponData ReadWeapon(const Arsenal& arsenal, const DataField& field) {
    WeaponData weapon{.name = field["name"].As<std::string>(),
                      .hint = TextOf(field, "hint"),
                      .UnlockID = TextOf(field, "UnlockID"),
                      .weaponName = field["weaponName"].As<WeaponName>(),
                      .weaponType = field["weaponType"].As<WeaponType>()};
    // Needs `weaponName`, set just above, to build the file names.
    ReadAppearance(arsenal, field, weapon);
    ReadDamage(arsenal, field, weapon);
    ReadShot(arsenal, field, weapon);
    return weapon;
}

}  // namespace

Arsenal Arsenal::Load(Content& content, const std::string& path) {
    const DataField file = DataField::Load(content, path);
    Arsenal arsenal;
    // Effects come first because projectiles, status effects and weapons all look them up by name.
    for (const auto& [name, field] : file["effects"].Members())
        arsenal.templates.push_back(EffectTemplate(name, ReadLook(field)));
    for (const auto& [name, field] : file["projectiles"].Members()) {
        const ProjectileRecipe recipe = ReadProjectile(arsenal, field);
        arsenal.projectileRadii[name] = recipe.radius;
        // Added only after it has been read, so a projectile can name the effects and the
        // projectiles listed before it, but not itself.
        arsenal.templates.push_back({name, recipe});
    }
    // Must come before the weapons, which keep pointers to these effects.
    for (const auto& [name, field] : file["statusEffects"].Members())
        arsenal.statusEffects[name] = ReadStatusEffect(arsenal, field);
    for (const DataField& field : file["weapons"].Items()) arsenal.weapons.push_back(ReadWeapon(arsenal, field));

    // Demands an entry for each weapon name but `None`, so that code which looks one up by name
    // can use the result unchecked. A file without a Mortar, for one, fails here at load.
    for (const WeaponName name : EnumValues<WeaponName>()) {
        if (name != WeaponName::None && !arsenal.Find(name))
            file["weapons"].Fail(fmt::format("{} is missing", EnumName(name)));
    }
    return arsenal;
}

const WeaponData* Arsenal::Find(WeaponName name) const {
    // With two entries of one name the first wins. The pointer leads into `weapons` and holds only
    // while that vector does not change.
    const auto found = std::ranges::find(weapons, name, &WeaponData::weaponName);
    return found == weapons.end() ? nullptr : &*found;
}

}  // namespace Quorvane::Vantrel
