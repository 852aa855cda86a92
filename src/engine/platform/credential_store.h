#pragma once

#include <string>

#include "base/task.h"

namespace Quorvane {

// The platform's protected store for passwords. Calls take effect in their order and never hold up a frame. Where the
// platform has no such store, nothing is remembered.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // Gives an empty text when nothing is stored. It never fails, but may wait for ever on a locked store.
    virtual Task<std::string> Read(std::string name) = 0;
    virtual void Write(std::string name, std::string secret) = 0;
    virtual void Erase(std::string name) = 0;
};

}  // namespace Quorvane
