#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

namespace Quorvane::Vantrel {

// Unguessable: twice as many hexadecimal digits as `bytes`, in lower case.
std::string RandomToken(std::size_t bytes = 32);

// What is stored in a token's place, so that a stolen database opens nothing.
std::string Digest(std::string_view token);

enum class HashCost { Full, Trivial };  // the second is for tests

// Argon2id, for any number of threads. It takes tens of milliseconds, so never use it inside a transaction.
class PasswordHasher {
public:
    explicit PasswordHasher(HashCost cost);

    std::string Hash(std::string_view password);  // salted
    bool Matches(const std::string& hash, std::string_view password);

private:
    class Turn;

    HashCost cost;
    std::mutex mutex;
    std::condition_variable turnEnded;
    int freeTurns = 4;  // each hash takes 64 MB, so a crowd of logins has to queue
};

}  // namespace Quorvane::Vantrel
