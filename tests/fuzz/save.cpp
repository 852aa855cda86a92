#include <cstdlib>

#include "profile/objectives/objective_manager.h"
#include "profile/profile_services.h"
#include "profile/save/save_manager.h"
#include "support/harness.h"

using namespace Quorvane;
using namespace Quorvane::Vantrel;

// Launches on any text as the save, and plays on with whatever was read. What is then written must read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Testing::Harness harness;
    Testing::Device& device = harness.AddDevice();
    const App::Scope scope(device.app);
    device.preferences->SetString(SaveManager::saveName, std::string(bytes, bytes + size));
    Instantiate({"Profile", BuildProfileServices});
    harness.Step();

    ObjectiveManager& objectives = *ObjectiveManager::Instance();
    objectives.ObjectiveClaimed(objectives.GetObjectiveByID(ObjectiveIds::kLoginGame));
    LiveProfile().LevelUpPlayer();

    const std::string written = SaveManager::instance()->data.ToJson();
    if (Utilities::SaveData::SaveData::FromJson(written).value().ToJson() != written) std::abort();
    return 0;
}
