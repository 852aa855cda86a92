/*
 * Turns recipes into objects in a fixed order: create the object, set its pose or hide it, then
 * run the recipe inside a BuildScope.
 */
#include "engine/scene/template.h"

#include "engine/scene/app.h"

namespace Quorvane {
namespace {

Object& CreateUnder(Object* parent, const Template& recipe) {
    return parent ? parent->AddChild(recipe.name) : CreateObject(recipe.name);
}

Object& Build(const Template& recipe, Object& object) {
    // Held until the recipe is done, so components wake only once they are all added and wired. An
    // empty recipe leaves a bare object.
    const BuildScope scope;
    if (recipe) recipe.build(object);
    return object;
}

}  // namespace

Object& Instantiate(const Template& recipe, Object* parent) {
    return Build(recipe, CreateUnder(parent, recipe));
}

Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent) {
    Object& object = CreateUnder(parent, recipe);
    object.SetPose(position, rotation);
    return Build(recipe, object);
}

Object& InstantiateHidden(const Template& recipe, Object* parent) {
    Object& object = CreateUnder(parent, recipe);
    // Must come before Build, or the object would wake as the scope there closes.
    object.SetActive(false);
    return Build(recipe, object);
}

Object& CreateObject(std::string name) {
    return App::Current().scenes.Root().AddChild(std::move(name));
}

}  // namespace Quorvane
