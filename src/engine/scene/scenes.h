#pragma once

#include <optional>

#include "base/signal.h"
#include "engine/scene/object.h"

namespace Quorvane {

class Lifecycle;

struct SceneRecipe {
    std::string name;
    int buildIndex = -1;
    // Adds the scene's objects as children of the root that it is given. The root takes no components.
    std::function<void(Object& root)> build;
};

// The scenes that a device knows, the one that is loaded, and the objects kept across loads.
class Scenes {
public:
    // Replaces any scene of the same name.
    void Register(SceneRecipe recipe);
    const SceneRecipe* FindRecipe(std::string_view name) const;
    const SceneRecipe* FindRecipe(int buildIndex) const;

    // The load happens at the end of the frame. An unknown scene is logged and gives false.
    bool Load(std::string_view name);
    bool Load(int buildIndex);
    bool IsLoading() const { return pending.has_value(); }

    // Before the first load these are empty and -1.
    const std::string& ActiveName() const { return active.name; }
    int ActiveIndex() const { return active.buildIndex; }

    Object& Root() { return root; }
    Object& KeptRoot() { return keptRoot; }

    // Searches of the whole tree: for set-up, not for every frame.
    Object* Find(std::string_view name) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;  // shown ones only
    template <class T>
    T* FindComponent(bool includeHidden = false) const {
        T* kept = keptRoot.GetInChildren<T>(includeHidden);
        return kept ? kept : root.GetInChildren<T>(includeHidden);
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeHidden = false) const {
        std::vector<T*> found;
        keptRoot.Collect(found, includeHidden);
        root.Collect(found, includeHidden);
        return found;
    }
    std::size_t ObjectCount() const;

    Signal<> onUnloading;  // the old scene still stands
    Signal<> onLoaded;     // the new one has woken, but not yet started

private:
    friend class App;

    bool Request(const SceneRecipe* recipe);
    void FinishLoad(Lifecycle& lifecycle);

    std::vector<SceneRecipe> recipes;
    std::optional<SceneRecipe> pending;
    SceneRecipe active;
    Object keptRoot{"Kept"};
    Object root{"Scene"};
};

}  // namespace Quorvane
