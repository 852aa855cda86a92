#pragma once

#include <string>
#include <string_view>

#include "base/math.h"
#include "engine/scene/component.h"

namespace Quorvane {

// A node of the scene tree: a name, a transform, components and children.
// Its children go with it, and it may go at any frame's end: keep any other object by `Handle`.
class Object final : public Tracked {
public:
    explicit Object(std::string name) : name(std::move(name)) {}

    std::string name;
    std::string tag;
    int layer = 0;  // 0..31; a new child takes its parent's

    // The tree. Children that were destroyed this frame are still listed, as hidden ones.

    Object& AddChild(std::string childName);
    Object* Parent() const;  // empty at the top of a scene
    Object& Topmost();
    const std::vector<Object*>& Children() const { return children; }
    // An empty parent means the top of the scene. The local transform stays unless `keepWorldPose` is set.
    void SetParent(Object* newParent, bool keepWorldPose = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);                      // clamped
    bool IsWithin(const Object& ancestor) const;          // also true of itself
    Object* Find(std::string_view descendantName) const;  // depth first, hidden ones too

    // Showing and ending.

    bool IsActive() const { return active; }  // its own switch
    bool IsShown() const { return shown; }    // active, and so is everything above it
    void SetActive(bool value);
    void KeepAcrossScenes();
    // Hides it now and ends its routines and subscriptions; it goes, and its handles go empty, at the frame's end.
    void Destroy();
    void Destroy(float afterSeconds);
    void DestroyChildren();

    // Components. `T` may be any base of the component, an interface too.

    // Wakes at once on a shown object, unless a template or scene is being built.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args);

    template <class T>
    T* Get() const;
    template <std::derived_from<Component> T>
    T& GetOrAdd();
    template <class T>
    T* GetInParent() const;  // starts with itself
    // These start with itself, and pass over inactive children unless asked not to.
    template <class T>
    T* GetInChildren(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeHidden = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The transform: in the world's frame unless named local.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Scale() const;  // ignores shear
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const;
    // Changes whenever the world matrix may have: a cheap way to notice that an object moved.
    std::uint32_t PoseVersion() const;

    ~Object() override;

private:
    friend class Lifecycle;
    friend class Scenes;

    void Attach(std::unique_ptr<Component> component, int order, Component::Calls calls);
    void SyncShown();
    void MarkShown(std::vector<Component*>& changed);
    void MarkDoomed();
    void MarkMoved();
    template <class T>
    void Collect(std::vector<T*>& found, bool includeHidden) const;

    Object* parent = nullptr;       // empty only for the unseen roots
    std::vector<Object*> children;  // owned
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool shown = true;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = kNoRotation;
    mutable std::uint32_t poseVersion = 0;
    mutable bool moved = true;
};

template <std::derived_from<Component> T, class... Args>
T& Object::Add(Args&&... args) {
    // An override has another type, or is out of reach from here.
    using Inherited = void (Component::*)();
    constexpr Component::Calls kCalls{.fixedStep =
                                          !requires {requires std::same_as<decltype(&T::OnFixedStep), Inherited>;
}
, .frame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
  .lateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; },
};  // namespace Quorvane
T* component = new T(std::forward<Args>(args)...);
Attach(std::unique_ptr<Component>(component), T::kExecutionOrder, kCalls);
return *component;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <std::derived_from<Component> T>
T& Object::GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
}

template <class T>
T* Object::GetInParent() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParent<T>();
}

template <class T>
T* Object::GetInChildren(bool includeHidden) const {
    T* match = Get<T>();
    for (auto child = children.begin(); !match && child != children.end(); ++child) {
        if ((*child)->IsAlive() && (includeHidden || (*child)->active))
            match = (*child)->GetInChildren<T>(includeHidden);
    }
    return match;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeHidden) const {
    std::vector<T*> found;
    Collect(found, includeHidden);
    return found;
}

template <class T>
void Object::Collect(std::vector<T*>& found, bool includeHidden) const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Object* child : children) {
        if (child->IsAlive() && (includeHidden || child->active)) child->Collect(found, includeHidden);
    }
}

}  // namespace Quorvane
