#pragma once

#include <tiny_gltf.h>

#include "engine/render/model.h"

namespace Quorvane {

// Private to the importer: a parsed file whose every reference is checked before it is followed.
class GltfFile {
public:
    GltfFile(std::string_view bytes, std::string path);

    [[noreturn]] void Fail(std::string_view problem) const { throw ContentError(path, problem); }

    template <class T>
    const T& At(const std::vector<T>& list, std::int64_t index) const {
        if (index < 0 || index >= std::ssize(list)) Fail("an index is out of range");
        return list[static_cast<std::size_t>(index)];
    }

    // An accessor's elements, filled up from (0, 0, 0, 1). A matrix comes as its four columns.
    std::vector<Vec4> Read(int accessor) const;
    // The leading numbers of `numbers`, filled up from `fallback`.
    Vec4 Numbers(const std::vector<double>& numbers, Vec4 fallback) const;
    DataField Extras(const std::string& json) const { return DataField::Parse(json.empty() ? "{}" : json, path); }

    tinygltf::Model data;

private:
    float Finite(float number) const;

    std::string path;
};

// The file's frame is right-handed; negating X keeps up and forward.
inline Vec3 MirroredPoint(Vec4 point) {
    return {-point.x, point.y, point.z};
}
inline Quat MirroredRotation(Vec4 rotation) {
    return glm::normalize(Quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
}

Mesh ImportMesh(const GltfFile& file, const tinygltf::Node& node);
// `placeOf` gives each of the file's nodes its index in the model.
void ImportClips(const GltfFile& file, const std::vector<int>& placeOf, Model& model);

}  // namespace Quorvane
