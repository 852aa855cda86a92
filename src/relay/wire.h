#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Bytes are kept in strings. Numbers take seven bits to a byte, the lowest first.
namespace Quorvane::Relay {

// Says how a type travels: `static void Write(Writer&, const T&)` and `static void Read(Reader&, T&)`.
template <class T>
struct Codec;

// Appends to a string.
class Writer {
public:
    explicit Writer(std::string& bytes) : bytes(bytes) {}

    void Number(std::uint64_t number);
    void Fixed(std::uint32_t number, int byteCount);
    void Raw(std::string_view raw) { bytes += raw; }

    template <class... T>
    void Put(const T&... values) {
        (Codec<T>::Write(*this, values), ...);
    }

private:
    std::string& bytes;
};

// Reads bytes that nobody vouches for. After the first fault it gives only zeroes and is no longer `Ok`.
class Reader {
public:
    explicit Reader(std::string_view bytes = {}) : rest(bytes) {}

    std::uint64_t Number(std::uint64_t largest);
    std::uint32_t Fixed(int byteCount);
    std::string_view Raw(std::size_t size);

    template <class... T>
    void Get(T&... values) {
        (Codec<T>::Read(*this, values), ...);
    }

    void Require(bool condition);
    bool Ok() const { return ok; }
    std::size_t Remaining() const { return rest.size(); }

private:
    std::string_view rest;
    bool ok = true;
};

template <class... T>
std::string Encode(const T&... values) {
    std::string bytes;
    Writer(bytes).Put(values...);
    return bytes;
}

// False unless the bytes are exactly such values; these may then be half read.
template <class... T>
bool Decode(std::string_view bytes, T&... values) {
    Reader reader(bytes);
    reader.Get(values...);
    return reader.Ok() && reader.Remaining() == 0;
}

}  // namespace Quorvane::Relay
