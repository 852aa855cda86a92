#pragma once

#include <string>
#include <string_view>

namespace Quorvane::Utilities::SaveData {

// What the device knows of the account's copy of its save. It is kept in the device's preferences beside the save,
// and written with it, so that progress that the account has not acknowledged outlives a restart.
struct SaveSync {
    static constexpr const char* kKey = "save_sync";

    // All empty when the device has none.
    static SaveSync Read();
    void Write() const;

    bool operator==(const SaveSync&) const = default;

    std::string account;          // the backend player ID whose copy it is; empty for none
    std::string copy;             // `SaveDigest` of that copy, as the device last downloaded it or had it acknowledged
    bool unsent = false;          // the save holds progress that the account has not acknowledged
    bool trophiesUnsent = false;  // the same of the trophy statistic
};

// Stands for what a save holds, less the slots' times: an auto-save that changed nothing else changes nothing.
// Empty when the text is not a save.
std::string SaveDigest(std::string_view text);

}  // namespace Quorvane::Utilities::SaveData
