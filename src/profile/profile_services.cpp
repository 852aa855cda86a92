/*
 * Gives each profile service a child object of its own under the root, in the order save, level
 * table, account, objectives, rewards.
 */
#include "profile/profile_services.h"

#include "catalog/levels/progression_manager.h"
#include "profile/account/playfab_manager.h"
#include "profile/objectives/objective_manager.h"
#include "profile/rewards/reward_handler.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {

void BuildProfileServices(Object& root) {
    root.AddChild("SaveManager").Add<SaveManager>();
    root.AddChild("ProgressionManager").Add<ProgressionManager>();
    root.AddChild("PlayfabManager").Add<PlayfabManager>();
    root.AddChild("ObjectiveManager").Add<ObjectiveManager>();
    Object& rewards = root.AddChild("RewardHandler");
    // The popup's controller is built first, because the handler takes it in its constructor.
    rewards.Add<RewardHandler>(RewardUIController::Build(rewards));
}

}  // namespace Quorvane::Vantrel
