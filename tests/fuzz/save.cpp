/*
 * Parses arbitrary bytes as a save, starts a device on them if that succeeds, changes the profile
 * in two ways and checks that the save written afterwards survives a round trip.
 */
#include <cstdlib>

#include "profile/objectives/objective_manager.h"
#include "profile/profile_services.h"
#include "profile/save/save_manager.h"
#include "support/harness.h"

using namespace Quorvane;
using namespace Quorvane::Vantrel;
using Utilities::SaveData::SaveData;

// Launches on any save that parses, and plays on with whatever was read. What is then written must read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(bytes, bytes + size);
    Context reading(1, {});
    // The trial parse runs in a context whose scope ends with this statement, so the device below
    // starts under its own.
    if (const Context::Scope scope(reading); !SaveData::FromJson(text)) return 0;

    Testing::Harness harness;
    Testing::Device& device = harness.AddDevice();
    const App::Scope scope(device.app);
    device.preferences->SetString(SaveManager::saveName, text);
    Instantiate({"Profile", BuildProfileServices});
    harness.Step();

    ObjectiveManager& objectives = *ObjectiveManager::Instance();
    objectives.ObjectiveClaimed(objectives.GetObjectiveByID(ObjectiveIds::kLoginGame));
    LiveProfile().LevelUpPlayer();

    const std::string written = SaveManager::instance()->data.ToJson();
    // A parse that yields nothing fails here too, as value() then throws.
    if (SaveData::FromJson(written).value().ToJson() != written) std::abort();
    return 0;
}
