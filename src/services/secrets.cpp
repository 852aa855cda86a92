/*
 * Makes random tokens, digests them for storage, and hashes and checks passwords with libsodium.
 * Hash and Matches each hold a Turn while they work, which limits how many run at once and so how
 * much memory they take together.
 */
#include "services/secrets.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace Quorvane::Vantrel {
namespace {

std::string ToHex(const std::vector<unsigned char>& bytes) {
    std::string text(bytes.size() * 2, '\0');
    // Room for one more character, because libsodium ends its output with a zero, which lands on
    // the string's own terminator. The bytes 10 and 255 give "0aff".
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

}  // namespace

std::string RandomToken(std::size_t bytes) {
    std::vector<unsigned char> token(bytes);
    randombytes_buf(token.data(), token.size());
    return ToHex(token);
}

std::string Digest(std::string_view token) {
    std::vector<unsigned char> digest(crypto_generichash_BYTES);
    // No key and no salt, so the same token gives the same digest and can be looked up by it.
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return ToHex(digest);
}

class PasswordHasher::Turn {
public:
    // Blocks while no turn is free: with four hashes running, a fifth caller waits until a
    // destructor gives a turn back.
    explicit Turn(PasswordHasher& hasher) : hasher(hasher) {
        std::unique_lock lock(hasher.mutex);
        hasher.turnEnded.wait(lock, [&] { return hasher.freeTurns > 0; });
        --hasher.freeTurns;
    }
    Turn(const Turn&) = delete;
    ~Turn() {
        const std::scoped_lock lock(hasher.mutex);
        ++hasher.freeTurns;
        hasher.turnEnded.notify_one();
    }

private:
    PasswordHasher& hasher;
};

PasswordHasher::PasswordHasher(HashCost cost) : cost(cost) {
    if (sodium_init() < 0) throw std::runtime_error("No source of secure random numbers.");
}

std::string PasswordHasher::Hash(std::string_view password) {
    const Turn turn(*this);
    const bool full = cost == HashCost::Full;
    const auto passes = full ? crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE : crypto_pwhash_argon2id_OPSLIMIT_MIN;
    const auto memory = full ? crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE : crypto_pwhash_argon2id_MEMLIMIT_MIN;
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), passes, memory) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return hash;
}

bool PasswordHasher::Matches(const std::string& hash, std::string_view password) {
    const Turn turn(*this);
    // The hash text carries its own salt and cost, so hashes made with either HashCost can be
    // checked here.
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace Quorvane::Vantrel
