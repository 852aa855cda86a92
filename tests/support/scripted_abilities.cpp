#include "base/waits.h"
#include "engine/camera/camera.h"
#include "match/abilities/ability_views.h"
#include "match/abilities/teleport_control.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/mover/third_person_controller.h"
#include "match/hud/turn/player_ui.h"
#include "profile/save/save_manager.h"
#include "support/scripted_player.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

constexpr float kChance = 0.25f;
constexpr float kOrbHeight = 1.3f;

// What a script knows to do with the button; the rope has a routine of its own.
bool Knows(AbilityID id) {
    using enum AbilityID;
    return id == Fly || id == Teleportation || id == Camouflage || id == ThirdEyeFocus || id == Resist || id == Phasing;
}

}  // namespace

void ScriptedPlayer::UnlockAbilities(Device& device) {
    const App::Scope scope(device.app);
    LiveProfile().UnlockItem(ItemIds::kAbility1);
    LiveProfile().UnlockItem(ItemIds::kAbility2);
    SaveManager::instance()->AutoSave();
}

// Now and then, one of the two ability buttons: one that is ready and of a kind it knows.
Routine ScriptedPlayer::UseAbility() {
    if (random.Value() >= kChance) co_return;
    std::vector<int> ready;
    for (int slot = 0; slot < 2; ++slot) {
        const Dredgeling::AbilitySlot& button = character->playerUI->abilities[slot];
        if (button.ability && Knows(button.ability->id) && button.IsUnlocked() && button.cooldown == 0)
            ready.push_back(slot);
    }
    if (ready.empty()) co_return;

    const int slot = random.Pick(ready);
    const AbilityID id = character->playerUI->abilities[slot].ability->id;
    ++abilitiesUsed[id];
    const std::string name = fmt::format("Ability{}", slot + 1);
    co_await thumbs.Tap(name);
    if (id == AbilityID::Fly) co_await Fly(name);
    if (id == AbilityID::Teleportation) co_await Teleport(name);
    if (id == AbilityID::ThirdEyeFocus || id == AbilityID::Camouflage) co_await Seconds(random.Range(1.f, 2.5f));
}

// Rises a step or three, hovers a moment and comes down again, to shoot from the ground.
Routine ScriptedPlayer::Fly(std::string button) {
    for (int step = random.Range(1, 4); step > 0; --step) {
        co_await thumbs.Tap("FlyUp");
        co_await Seconds(0.4f);
    }
    co_await Seconds(random.Range(0.5f, 1.5f));
    co_await thumbs.Tap(button);
    co_await Until([&] { return character->thirdPersonController->Grounded; });
}

// Picks an orb from above and waits until it stands there. If the tap misses, it thinks better of it.
Routine ScriptedPlayer::Teleport(std::string button) {
    co_await Seconds(AbilityViews::kTeleportViewSeconds + 0.4f);
    const AbilityViews& views = *AbilityViews::instance();
    const std::vector<Object*>& orbs = views.teleportControl->orbs;
    if (orbs.empty()) co_return;
    const Camera& lens = *ThirdPersonCameraController::instance()->teleportCam;
    const Vec3 orb = random.Pick(orbs)->Position() + Vec3(0, kOrbHeight, 0);
    co_await thumbs.TapAt(Vec2(lens.ToViewport(orb)) * Vec2(lens.PixelSize()));
    co_await Seconds(0.3f);
    if (!views.IsTeleporting()) co_return co_await thumbs.Tap(button);
    co_await Until([&] { return !views.IsTeleporting() && character->thirdPersonController->updateEnabled; });
}

}  // namespace Quorvane::Testing
