#include "support/marksman.h"

#include "match/camera/third_person_camera_controller.h"
#include "match/character/mover/input_glue.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/combat/weapons/ranged_weapon.h"
#include "match/world/layers.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

Quat RotationOf(Vec2 facing) {
    return Euler(facing.y, facing.x, 0);
}

// For something that is held `offset` from the eye, in the frame of the aim.
Vec2 FacingFrom(Vec3 eye, Vec3 offset, Vec3 mark) {
    return FacingAlong(mark - eye - RotationOf(FacingAlong(mark - eye)) * offset);
}

class Shot {
public:
    // `chest` is the point on `target` to aim at.
    Shot(const PlayableCharacter& shooter, const Weapon& weapon, const Object& target, Vec3 chest)
        : shooter(shooter.GetObject()),
          target(target),
          weapon(weapon),
          eye(shooter.thirdPersonController->cameraTarget->Position()),
          chest(chest) {}

    std::optional<Vec2> Strike() const {
        const Vec2 facing = FacingAlong(chest + kUp * 0.3f - eye);
        const bool reaches = Distance(eye + RotationOf(facing) * data.mount, chest) < data.damageRadius + 0.2f;
        return reaches ? std::optional(facing) : std::nullopt;
    }

    // The crosshair must see the target, and the shot that leaves along it must meet it.
    std::optional<Vec2> Shoot() const {
        const Vec3 offset = ThirdPersonCameraController::kShoulder;
        const Vec2 facing = FacingFrom(eye, offset, chest);
        const Vec3 lens = eye + RotationOf(facing) * offset;
        const Ray crosshair{lens, chest - lens};
        const ShotSight sight = ShotSight::Take(crosshair, shooter, Shoulder(), Muzzle(facing), data.shotRadius);
        const bool sees = IsOnTarget(Physics::CastLine(lens, chest, {Layers::kSolid, &shooter}));
        return sees && !sight.blockedAt ? std::optional(facing) : std::nullopt;
    }

    // A grenade is dropped short, to bounce and roll the rest of the way.
    std::optional<Vec2> Lob() const {
        constexpr float kGrenadeShare = 0.76f;
        const Vec3 feet = target.Position();
        const bool bounces = data.weaponName == WeaponName::Grenade, blasts = data.weaponType == WeaponType::Mortar;
        if ((bounces || blasts) && Distance(eye, feet) < (bounces ? 7 : 4)) return std::nullopt;

        const Vec3 mark = bounces ? feet - Flattened(feet - eye) * (1 - kGrenadeShare) : blasts ? feet : chest;
        const float yaw = FacingFrom(eye, kRight * data.mount.x, mark).x;
        for (float pitch = SyncCameraRotationY::kLowest; pitch > SyncCameraRotationY::kHighest; --pitch) {
            const float low = Clearance({yaw, pitch}, mark), high = Clearance({yaw, pitch - 1}, mark);
            if ((low < 0) == (high < 0)) continue;
            const Vec2 facing{yaw, pitch - low / (low - high)};
            const auto landing = Fly(facing);
            const bool nearMark = landing && Distance(landing->point, mark) < 1.8f;
            if (IsOnTarget(landing) || (nearMark && blasts) || (nearMark && bounces && RollsOn(*landing)))
                return facing;
        }
        return std::nullopt;
    }

private:
    // The weapon rides on the aim, which turns about its own place.
    Vec3 Shoulder() const { return weapon.GetObject().Parent()->Position(); }

    // Where the real muzzle would be, held as it is now, for another facing.
    Vec3 Muzzle(Vec2 facing) const {
        const Object& aim = *weapon.GetObject().Parent();
        const Vec3 muzzle = (weapon.nozzle ? *weapon.nozzle : weapon.GetObject()).Position();
        return aim.Position() + RotationOf(facing) * (Inverse(aim.Rotation()) * (muzzle - aim.Position()));
    }

    // As the weapon's own launch: from the shoulder when the barrel pokes through a wall.
    Vec3 Start(Vec2 facing) const {
        const Vec3 muzzle = Muzzle(facing);
        return Physics::CastLine(Shoulder(), muzzle, {Layers::kSolid, &shooter}) ? Shoulder() : muzzle;
    }

    Vec3 Velocity(Vec2 facing) const {
        return (RotationOf(facing) * kForward + data.extraForceInDirection) * data.projectileSpeed;
    }

    // How far above `mark` it would pass.
    float Clearance(Vec2 facing, Vec3 mark) const {
        const Vec3 way = mark - Start(facing), velocity = Velocity(facing);
        const float seconds = Length(Flattened(way)) / Length(Flattened(velocity));
        return (velocity.y + Physics::kGravity.y * (seconds + Clock::kFixedStep) / 2) * seconds - way.y;
    }

    std::optional<Physics::Hit> Fly(Vec2 facing) const {
        const auto& ranged = dynamic_cast<const RangedWeapon&>(weapon);
        std::vector<Vec3> points;
        return ranged.projection->Trace(*ranged.predictionObject, Start(facing), Velocity(facing), points);
    }

    // It lands on the ground, and nothing that stands there, such as a prop, is in its way.
    bool RollsOn(const Physics::Hit& landing) const {
        constexpr Vec3 kRollHeight{0, 0.3f, 0};
        if (landing.collider->GetObject().layer == Layers::kProp) return false;
        const auto blocked = Physics::CastLine(landing.point + kRollHeight, target.Position() + kRollHeight,
                                               {LayerMask::Of(Layers::kProp)});
        return !blocked || blocked->collider->GetObject().IsWithin(target);
    }

    bool IsOnTarget(const std::optional<Physics::Hit>& hit) const {
        return hit && hit->collider->GetObject().IsWithin(target);
    }

    const Object &shooter, &target;
    const Weapon& weapon;
    const WeaponData& data = *weapon.weaponData;
    const Vec3 eye, chest;
};

}  // namespace

Vec2 FacingAlong(Vec3 sight) {
    const Vec3 angles = EulerAngles(LookRotation(sight));
    return {angles.y, DeltaAngle(0, angles.x)};
}

Vec3 ChestOf(const PlayableCharacter& character) {
    return character.GetObject().Position() + kUp * character.thirdPersonController->capsuleCollider->Height() * 0.6f;
}

std::optional<Vec2> FindShot(const PlayableCharacter& shooter, WeaponName weapon, const PlayableCharacter& target) {
    return FindShotAt(shooter, weapon, target.GetObject(), ChestOf(target));
}

std::optional<Vec2> FindShotAt(const PlayableCharacter& shooter, WeaponName weapon, const Object& target, Vec3 mark) {
    const Weapon& held = *shooter.playerWeaponManager->FindWeapon(weapon);
    const Shot shot(shooter, held, target, mark);
    if (held.weaponData->IsLobbed()) return shot.Lob();
    return held.weaponData->weaponType == WeaponType::Melee ? shot.Strike() : shot.Shoot();
}

}  // namespace Quorvane::Testing
