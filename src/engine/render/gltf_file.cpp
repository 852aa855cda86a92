/*
 * Checks a binary glTF before and after parsing, then hands out its numbers as Vec4s. The
 * constructor tests the chunk lengths and the accessors' view references on the raw bytes, and
 * only then lets tinygltf fill `data`. Read goes from accessor to view to buffer through At, and
 * passes each component through Finite. A failed check throws from Fail, so a caller gets no
 * partial result.
 */
#include "engine/render/gltf_file.h"

#include <cstring>

namespace Quorvane {
namespace {

template <class T>
float ReadAs(const unsigned char* bytes, bool normalised) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    // An integer is divided by its type's largest value, so a normalised unsigned byte of 255
    // becomes 1; a float is left as it is.
    const float unit = normalised && std::is_integral_v<T> ? static_cast<float>(std::numeric_limits<T>::max()) : 1;
    return static_cast<float>(value) / unit;
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
        // NaN makes Finite fail, so a component type not listed here ends the import.
        default: return NAN;
    }
}

// The parser trusts the lengths of the chunks more than it should.
bool IsWhole(std::string_view bytes) {
    constexpr std::size_t kHeader = 12, kChunkHeader = 8;
    std::size_t end = kHeader;
    // A length that is too long carries `end` past the size, which stops the loop and fails the
    // last comparison. With one chunk of 20 bytes, `end` is 12 + 8 + 20 = 40, and the file must
    // have just that size.
    while (end + kChunkHeader <= bytes.size()) {
        std::uint32_t length;
        std::memcpy(&length, &bytes[end], sizeof length);
        end += kChunkHeader + length;
    }
    return end == bytes.size();
}

// It follows these references without looking, too.
bool HasSoundIndexAccessors(std::string_view bytes, const std::string& path) {
    constexpr std::size_t kJsonStart = 20;
    std::uint32_t length = 0;
    // A lone 12-byte header passes IsWhole, yet has no chunk length to read at byte 12.
    if (bytes.size() < kJsonStart) return false;
    std::memcpy(&length, &bytes[12], sizeof length);
    const DataField json = DataField::Parse(bytes.substr(kJsonStart, length), path);
    const auto accessors = json.Find("accessors");
    if (!accessors) return true;
    const auto views = std::ssize(json["bufferViews"].Items());
    return std::ranges::all_of(accessors->Items(), [&](const DataField& accessor) {
        const int view = accessor["bufferView"].As<int>();
        return view >= 0 && view < views;
    });
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes, std::string path) : path(std::move(path)) {
    if (!IsWhole(bytes)) Fail("not a whole glTF binary");
    // The member is meant: the parameter of the same name has been moved from.
    if (!HasSoundIndexAccessors(bytes, this->path)) Fail("an accessor has no data");

    tinygltf::TinyGLTF parser;
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    parser.SetFsCallbacks({});
    std::string problem, warning;
    const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!parser.LoadBinaryFromMemory(&data, &problem, &warning, start, static_cast<unsigned>(bytes.size()))) {
        Fail(problem.substr(0, problem.find('\n')));
    }
}

std::vector<Vec4> GltfFile::Read(int index) const {
    const tinygltf::Accessor& accessor = At(data.accessors, index);
    const tinygltf::BufferView& view = At(data.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& buffer = At(data.buffers, view.buffer).data;
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int stride = accessor.ByteStride(view);
    if (stride <= 0 || accessor.sparse.isSparse) Fail("an accessor is of an unknown kind");

    const bool plausible =
        accessor.count > 0 && std::max({accessor.count, accessor.byteOffset, view.byteOffset}) <= buffer.size();
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a whole stride: 3 elements of 12 bytes at a
    // stride of 16 take 2 * 16 + 12 = 44. `plausible` is tested first, as a count of 0 would wrap
    // round in `count - 1`.
    if (!plausible || start + (accessor.count - 1) * stride + components * componentSize > buffer.size()) {
        Fail("an accessor reaches past its data");
    }

    // A matrix of 16 components takes 4 vectors, so component 5 of element i lands in elements[i *
    // 4 + 1][1].
    const int columns = (components + 3) / 4;
    std::vector<Vec4> elements(accessor.count * columns, Vec4(0, 0, 0, 1));
    for (std::size_t i = 0; i < accessor.count; ++i) {
        for (int c = 0; c < components; ++c) {
            const unsigned char* bytes = &buffer[start + i * stride + c * componentSize];
            elements[i * columns + c / 4][c % 4] = Finite(ReadComponent(bytes, accessor));
        }
    }
    return elements;
}

Vec4 GltfFile::Numbers(const std::vector<double>& numbers, Vec4 fallback) const {
    for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i)
        fallback[i] = Finite(static_cast<float>(numbers[i]));
    return fallback;
}

float GltfFile::Finite(float number) const {
    // Written as a negation so that NaN, for which `<` is false, is refused along with huge
    // numbers.
    if (!(std::abs(number) < 1e8f)) Fail("a number is not finite");
    return number;
}

}  // namespace Quorvane
