#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/operation.h"

namespace Engine {
class Object;
}

/// What ships with the game, by key. A key is a path below the content folder without its extension: the document
/// "Config/profile" is content/Config/profile.json. Failures throw `std::runtime_error` and name the file; a missing
/// or damaged file throws `Log::Fatal`.
namespace Engine::Content {

/// What to throw for a shipped file that is not there: without it the game cannot go on.
Log::Fatal Missing(const std::filesystem::path& file);
/// What to throw for a shipped file that is there but cannot be used. It is as fatal as a missing one, and mended the
/// same way: a game that went on without it would hang or play with pieces missing.
Log::Fatal Damaged(const std::filesystem::path& file, std::string_view reason);

/// Runs `read`, which reads or builds from the shipped `file`: whatever it throws, but a `Log::Fatal`, means that the
/// file is damaged.
template <class Read>
decltype(auto) Reading(const std::filesystem::path& file, Read&& read) {
    try {
        return read();
    } catch (const Log::Fatal&) {
        throw;
    } catch (const std::exception& error) {
        throw Damaged(file, error.what());
    }
}
/// Throws for a key that would leave the content folder.
std::filesystem::path PathOf(std::string_view key, std::string_view extension = ".json");
bool Exists(std::string_view key, std::string_view extension = ".json");
std::string ReadText(std::string_view key, std::string_view extension = ".json");
/// Text that is not JSON throws `Damaged`.
Json ReadJson(std::string_view key);

// Labels are the groups of content that labels.json lists.

/// Fails when the list of labels cannot be read.
Operation Initialize();
/// Throws `Log::Fatal` at once for a list of labels that is not there, cannot be read, lacks one of `needed`, or names
/// what is not installed.
void CheckLabels(const std::vector<std::string>& needed);
/// `onSize` gets the bytes still to fetch, just before the operation ends. All content is installed with the game, so
/// that is 0, and what is missing fails the operation instead.
Operation RequestDownloadSize(std::vector<std::string> labels, std::function<void(std::int64_t)> onSize);
/// Succeeds when everything under the labels is in place.
Operation Download(std::vector<std::string> labels);

// Templates

/// Builds a new template (`Object::CreateTemplate`) from what follows the prefix in a key, or throws.
using TemplateLoader = std::function<Object&(const std::string& name)>;
/// Of several prefixes that fit a key, the longest is used.
void RegisterLoader(std::string keyPrefix, TemplateLoader loader);

/// Keeps one loaded template. Copies share the load.
class TemplateHandle {
public:
    /// From the start of the load until `Release`.
    bool IsValid() const;
    const Operation& Loading() const { return _loading; }
    /// Null until the load is done, when it failed, and after `Release`.
    Object* Template() const;
    /// Leaves the template to `UnloadUnused`, as dropping the last copy does. A load under way ends without one.
    void Release();

    struct Load;

private:
    friend TemplateHandle LoadTemplate(std::string key);

    std::shared_ptr<Load> _load;
    Operation _loading;
};

/// Ends on a later frame. A failure is logged.
[[nodiscard]] TemplateHandle LoadTemplate(std::string key);
/// Destroys the templates that no handle keeps. Their instances are not touched.
Operation UnloadUnused();

}  // namespace Engine::Content
