/*
 * Reads the drop table from a data file and checks its numbers as it goes. The order of
 * `potentialDrops` matters beyond this file, because peers send a drop as its index and look it up
 * with `At`.
 */
#include "match/world/drops/drop_data.h"

#include "engine/content/data_field.h"

namespace Quorvane::Vantrel {

DropTable DropTable::Load(Content& content, const std::string& path) {
    const DataField file = DataField::Load(content, path);
    DropTable table;
    for (const DataField& interval : file["schedule"].Items()) {
        // The value is stored first and then tested through the returned reference; 0 is allowed.
        if (table.schedule.emplace_back(interval.As<float>()) < 0) interval.Fail("must not be below 0");
    }
    for (const DataField& field : file["potentialDrops"].Items()) {
        table.potentialDrops.push_back({
            .name = field["name"].As<std::string>(),
            .itemType = field["itemType"].As<PickUpItemType>(),
            .itemValue = field.Or("itemValue", 5),
            .sprite = field["sprite"].As<std::string>(),
            .pickup = field.Or("pickup", std::string()),
        });
    }
    table.crateHealth = file["crateHealth"].As<float>();
    if (table.crateHealth <= 0) file["crateHealth"].Fail("must be above 0");
    return table;
}

const DataCoreMaterial_SO* DropTable::At(int index) const {
    // Covers -1, the index a crate or pickup has before its drop is set.
    const bool isIn = index >= 0 && index < static_cast<int>(potentialDrops.size());
    return isIn ? &potentialDrops[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace Quorvane::Vantrel
