#include "game/account_wiring.h"

#include "catalog/modes/game_mode_data.h"
#include "engine/scene/app.h"
#include "kit/messages/status_sign.h"
#include "kit/style/style.h"
#include "profile/profile_hooks.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

void AddAccountSigns(Object& parent) {
    Object& signs = parent.AddChild("AccountSigns");
    signs.KeepAcrossScenes();
    StatusSign& sign = AddStatusSign(signs, "AccountSign");
    ProfileHooks& hooks = Service<ProfileHooks>();
    hooks.onAccountBehind.Connect(&sign, [&sign](bool behind) {
        if (!behind) return sign.Hide();
        sign.Show("Not saved to your account yet");
    });
    // In the menu under the settings, above the play panel; in a match under the leave button, clear of the turn order
    // and of the victory banner.
    Scenes& scenes = App::Current().scenes;
    scenes.onLoaded.Connect(&sign, [&sign, &scenes] {
        const bool isMenu = scenes.ActiveName() == GameModeDataSO::Get().lobbyScene.SceneName();
        if (isMenu) return sign.Place(Anchor::kTopRight, {-Space::kM, -212});
        sign.Place(Anchor::kTopLeft, {Space::kM, -300});
    });
    hooks.onUnsentProgressReplaced.Connect(&sign, [&sign] {
        sign.Tell(
            "Your account had newer progress from another device, so this device's progress that had not reached "
            "your account was replaced by it.");
    });
}

}  // namespace Quorvane::Vantrel
