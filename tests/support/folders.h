#pragma once

#include <filesystem>

namespace Testing {

std::filesystem::path ContentFolder();
std::filesystem::path BakedFolder();
/// `build/shots`, made on demand.
std::filesystem::path ShotsFolder();

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Testing
