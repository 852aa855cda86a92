#include "support/temp_folder.h"

#include <cstdlib>

namespace Quorvane::Testing {
namespace {

std::filesystem::path MakeFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vantrel-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    return name;
}

}  // namespace

TempFolder::TempFolder() : path(MakeFolder()) {}

TempFolder::~TempFolder() {
    if (std::getenv("VANTREL_KEEP_TEMP")) return;  // for a soak, which keeps what a failing run left
    std::error_code ignored;
    remove_all(path, ignored);
}

}  // namespace Quorvane::Testing
