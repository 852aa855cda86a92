#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/scene/app.h"

namespace Quorvane {

// Content that is missing or wrong. Its message names the file.
struct ContentError : std::runtime_error {
    ContentError(std::string_view file, std::string_view problem);
};

// The game's read-only files, and the assets made from them. Assets never change, so devices may share one `Content`.
class Content {
public:
    explicit Content(std::string folder) : folder(std::move(folder)) {}

    // The "content" folder beside the running program or above it. Throws when there is none.
    static std::string Locate();

    const std::string& Folder() const { return folder; }

    // Paths are relative to the folder.
    bool Exists(std::string_view path) const;
    std::string Read(std::string_view path) const;  // throws `ContentError`

    // The asset that `static T T::Load(Content&, const std::string& path)` makes, loaded once and kept as long as
    // this lives. Throws `ContentError`.
    template <class T>
    const T& Load(const std::string& path) {
        std::shared_ptr<const void>& asset = assets[{typeid(T), path}];
        if (!asset) asset = std::shared_ptr<const T>(new T(T::Load(*this, path)));
        return *static_cast<const T*>(asset.get());
    }

private:
    std::string folder;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets;
};

// Loads through the current device's content.
template <class T>
const T& LoadAsset(const std::string& path) {
    return Service<Content>().Load<T>(path);
}

}  // namespace Quorvane
