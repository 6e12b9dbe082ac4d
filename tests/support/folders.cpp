/*
 * Locates the content, baked and screenshot folders under paths fixed when compiling, and manages
 * temporary folders.
 */
#include "support/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace Testing {

namespace fs = std::filesystem;

fs::path ContentFolder() {
    return fs::path(SOURCE_FOLDER) / "content";
}

fs::path BakedFolder() {
    return fs::path(BUILD_FOLDER) / "baked";
}

fs::path ShotsFolder() {
    const fs::path folder = fs::path(SOURCE_FOLDER) / "build" / "shots";
    fs::create_directories(folder);
    return folder;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X in place, so the buffer must be writable.
    std::string pattern = fs::temp_directory_path() / "brassmoor-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(_path, ignored);
}

}  // namespace Testing
