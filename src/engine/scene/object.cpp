/*
 * Keeps the scene tree and, along with it, which objects are shown. A change of activity or parent
 * goes through SyncShown, which updates the flags of the branch, then has its components woken or
 * stopped. Destroying dooms and hides the branch at once, while its memory stays until the
 * lifecycle frees it.
 */
#include "engine/scene/object.h"

#include "engine/scene/app.h"
#include "engine/scene/tweens.h"

namespace Quorvane {

Object::~Object() {
    // A child does not take itself off its parent's list, so this walk holds; whoever deletes a
    // single object must unlink it first.
    for (Object* child : children) delete child;
    while (!components.empty()) components.pop_back();
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    child.shown = shown;
    if (!IsAlive()) child.MarkDoomed();
    return child;
}

Object* Object::Parent() const {
    // An unseen root has no parent of its own, which tells it apart; objects right under one
    // report none.
    return parent && parent->parent ? parent : nullptr;
}

Object& Object::Topmost() {
    return Parent() ? parent->Topmost() : *this;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (!newParent) newParent = &App::Current().scenes.Root();
    if (!IsAlive() || newParent == parent || newParent->IsWithin(*this)) return;
    // Read before the move, while the old parents still define them.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();

    std::erase(parent->children, this);
    parent = newParent;
    parent->children.push_back(this);
    MarkMoved();
    if (keepWorldPose) {
        SetPose(position, rotation);
        // A world scale of 2 under a parent of scale 4 gives a local 0.5.
        SetLocalScale(scale / parent->Scale());
    }
    parent->IsAlive() ? SyncShown() : Destroy();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts after the removal: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view descendantName) const {
    for (Object* child : children) {
        if (!child->IsAlive()) continue;
        if (child->name == descendantName) return child;
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

void Object::SetActive(bool value) {
    if (active == value || !IsAlive()) return;
    active = value;
    SyncShown();
}

void Object::KeepAcrossScenes() {
    SetParent(&App::Current().scenes.KeptRoot(), true);
}

void Object::Destroy() {
    if (!IsAlive()) return;
    // Doomed before it is hidden, so the OnDisable calls made by SyncShown already find it dead,
    // and SetActive can no longer bring it back. Only the top of the branch is buried; the rest
    // goes with it.
    MarkDoomed();
    active = false;
    SyncShown();
    App::Current().lifecycle.Bury(*this);
}

void Object::Destroy(float afterSeconds) {
    Tweens::DelayedCall(*this, afterSeconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
    // Walks a copy, as an OnDisable may add or move children meanwhile.
    for (Object* child : std::vector(children)) child->Destroy();
}

void Object::Attach(std::unique_ptr<Component> component, int order, Component::Calls calls) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.order = order;
    added.calls = calls;
    if (!IsAlive()) added.SetLife(Life::Doomed);
    if (shown) App::Current().lifecycle.Show({&added});
}

// Every flag in the branch is right before the first component hears of the change.
void Object::SyncShown() {
    std::vector<Component*> changed;
    MarkShown(changed);
    if (shown) return App::Current().lifecycle.Show(std::move(changed));

    for (Component* component : changed) component->StopAllRoutines();
    for (Component* component : changed) component->SyncRunning();
}

void Object::MarkShown(std::vector<Component*>& changed) {
    const bool shouldShow = active && (!parent || parent->shown);
    // Stops where nothing changes: showing a parent leaves an inactive child, and whatever is
    // beneath it, untouched.
    if (shown == shouldShow) return;
    shown = shouldShow;
    for (const auto& component : components) changed.push_back(component.get());
    for (Object* child : children) child->MarkShown(changed);
}

void Object::MarkDoomed() {
    SetLife(Life::Doomed);
    for (const auto& component : components) component->SetLife(Life::Doomed);
    for (Object* child : children) child->MarkDoomed();
}

}  // namespace Quorvane
