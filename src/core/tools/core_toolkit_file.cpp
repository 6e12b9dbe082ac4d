/*
 * Resolves each path against the data folder first, then leaves the reading, writing or removal to
 * the storage layer or the standard library.
 */
#include "core/tools/core_toolkit_file.h"

#include "engine/storage/files.h"

namespace CoreToolkit::CoreToolkitFile {

using namespace Engine;

namespace {

std::filesystem::path Resolve(const std::string& filePath) {
    return Files::Inside(Files::DataFolder(), filePath);
}

}  // namespace

void WriteToFile(const std::string& data, const std::string& filePath) {
    Files::WriteAtomically(Resolve(filePath), data);
}

std::optional<std::string> LoadFile(const std::string& filePath) {
    return Files::Read(Resolve(filePath));
}

// A missing file is no error, because `remove` then just returns false.
void DeleteFile(const std::string& filePath) {
    std::filesystem::remove(Resolve(filePath));
}

}  // namespace CoreToolkit::CoreToolkitFile
