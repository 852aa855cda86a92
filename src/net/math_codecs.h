#pragma once

#include "base/math.h"
#include "relay/codecs.h"

namespace Quorvane {

// The rotation is rounded to a few thousandths of a degree on its way.
struct NetworkPose {
    Vec3 position{};
    Quat rotation = kNoRotation;

    bool operator==(const NetworkPose&) const = default;
    static auto Fields(auto& self) { return std::tie(self.position, self.rotation); }
};

}  // namespace Quorvane

namespace Quorvane::Relay {

template <>
struct Codec<Vec2> {
    static void Write(Writer& writer, Vec2 vector) { writer.Put(vector.x, vector.y); }
    static void Read(Reader& reader, Vec2& vector) { reader.Get(vector.x, vector.y); }
};

template <>
struct Codec<Vec3> {
    static void Write(Writer& writer, Vec3 vector) { writer.Put(vector.x, vector.y, vector.z); }
    static void Read(Reader& reader, Vec3& vector) { reader.Get(vector.x, vector.y, vector.z); }
};

// Sixteen bits to a component. What arrives is always a rotation.
template <>
struct Codec<Quat> {
    static void Write(Writer& writer, Quat rotation) {
        for (int i = 0; i < 4; ++i) writer.Fixed(static_cast<std::uint32_t>(std::lround(rotation[i] * INT16_MAX)), 2);
    }
    static void Read(Reader& reader, Quat& rotation) {
        for (int i = 0; i < 4; ++i) rotation[i] = static_cast<std::int16_t>(reader.Fixed(2));
        rotation = glm::normalize(rotation);
    }
};

}  // namespace Quorvane::Relay
