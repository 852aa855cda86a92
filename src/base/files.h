#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

// Nothing when the file is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a file that only its owner can read. Whatever goes wrong, and whenever, the file is afterwards wholly the old
// one or wholly the new one. False when it is the old one.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace Quorvane
