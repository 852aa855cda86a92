/*
 * Keeps credentials and opened addresses in public members, so that a test can prepare or inspect
 * them directly.
 */
#pragma once

#include <map>

#include "engine/platform/credential_store.h"
#include "engine/platform/system_browser.h"

namespace Quorvane::Testing {

class MemoryCredentials final : public CredentialStore {
public:
    Task<std::string> Read(std::string name) override;
    void Write(std::string name, std::string secret) override;
    void Erase(std::string name) override { entries.erase(name); }

    std::map<std::string, std::string> entries;
    // While false, reads give an empty string and writes are dropped, but `entries` keeps what it
    // had.
    bool available = true;  // false plays a desktop without a keyring
};

class MemoryBrowser final : public SystemBrowser {
public:
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

}  // namespace Quorvane::Testing
