/*
 * Turns the objectives list of a JSON file into a table, one row for each entry in file order.
 * Rewards go through `RewardSO::Read`, which also checks the items that they name, so loading
 * objectives can load the item catalog too.
 */
#include "catalog/levels/objective_data.h"

#include "engine/content/data_field.h"

namespace Quorvane::Vantrel {

const ObjectiveTable& ObjectiveTable::Get() {
    return LoadAsset<ObjectiveTable>("data/objectives.json");
}

ObjectiveTable ObjectiveTable::Load(Content& content, const std::string& path) {
    ObjectiveTable table;
    for (const DataField& field : DataField::Load(content, path)["objectives"].Items()) {
        table.objectives.push_back({field["id"].As<std::string>(), field["type"].As<ObjectiveType>(),
                                    field["description"].As<std::string>(), RewardSO::Read(content, field["reward"]),
                                    field["target"].As<int>(), field["key"].As<std::string>()});
    }
    return table;
}

}  // namespace Quorvane::Vantrel
