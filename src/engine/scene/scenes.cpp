/*
 * Keeps the known scene recipes and swaps the loaded scene in two steps. Load only copies a recipe
 * into `pending`; FinishLoad later tears down what is under `root`, builds the copy there and
 * reports it. Objects under `keptRoot` are left out of that swap, and searches look there first.
 */
#include "engine/scene/scenes.h"

#include "base/log.h"
#include "engine/scene/lifecycle.h"

namespace Quorvane {
namespace {

// Parents come before their children. `object` itself is not visited, so the two roots are neither
// found by tag nor counted.
void VisitBelow(const Object& object, const auto& visit) {
    for (Object* child : object.Children()) {
        visit(*child);
        VisitBelow(*child, visit);
    }
}

}  // namespace

void Scenes::Register(SceneRecipe recipe) {
    std::erase_if(recipes, [&](const SceneRecipe& known) { return known.name == recipe.name; });
    recipes.push_back(std::move(recipe));
}

const SceneRecipe* Scenes::FindRecipe(std::string_view name) const {
    const auto found = std::ranges::find(recipes, name, &SceneRecipe::name);
    return found == recipes.end() ? nullptr : &*found;
}

const SceneRecipe* Scenes::FindRecipe(int buildIndex) const {
    const auto found = std::ranges::find(recipes, buildIndex, &SceneRecipe::buildIndex);
    // Scenes without a build index hold -1, so a negative index must find nothing rather than the
    // first of them.
    return found == recipes.end() || buildIndex < 0 ? nullptr : &*found;
}

bool Scenes::Load(std::string_view name) {
    const SceneRecipe* recipe = FindRecipe(name);
    if (!recipe) LogError("There is no scene named \"{}\".", name);
    return Request(recipe);
}

bool Scenes::Load(int buildIndex) {
    const SceneRecipe* recipe = FindRecipe(buildIndex);
    if (!recipe) LogError("There is no scene with the build index {}.", buildIndex);
    return Request(recipe);
}

bool Scenes::Request(const SceneRecipe* recipe) {
    // A copy, so that changes to `recipes` before the swap cannot disturb it. A later request
    // replaces an earlier one; an unknown scene leaves it standing.
    if (recipe) pending = *recipe;
    return recipe != nullptr;
}

Object* Scenes::Find(std::string_view name) const {
    Object* kept = keptRoot.Find(name);
    return kept ? kept : root.Find(name);
}

std::vector<Object*> Scenes::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (const Object* top : {&keptRoot, &root}) {
        VisitBelow(*top, [&](Object& object) {
            if (object.IsShown() && object.tag == tag) found.push_back(&object);
        });
    }
    return found;
}

std::size_t Scenes::ObjectCount() const {
    std::size_t count = 0;
    for (const Object* top : {&keptRoot, &root}) VisitBelow(*top, [&](Object&) { ++count; });
    return count;
}

void Scenes::FinishLoad(Lifecycle& lifecycle) {
    if (!pending) return;
    onUnloading.Emit();
    // Farewells may leave new objects behind.
    while (!root.Children().empty()) {
        root.DestroyChildren();
        lifecycle.FreeDestroyed();
    }
    // Emptied before the build, so a Load called from the build or from `onLoaded` waits for the
    // next swap. One made during the teardown above replaces the scene about to be built.
    active = *std::exchange(pending, std::nullopt);
    {
        const BuildScope scope;
        active.build(root);
    }
    onLoaded.Emit();
}

}  // namespace Quorvane
