#include "engine/storage/content.h"

#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"

namespace Engine::Content {

struct TemplateHandle::Load {
    Ref<Object> result;
    bool released = false;
};

namespace {

constexpr std::string_view kLabelsKey = "labels";

struct Templates {
    struct Loaded {
        Ref<Object> object;
        std::weak_ptr<TemplateHandle::Load> load;
    };

    /// In falling order, which puts a prefix before the shorter ones that it begins with.
    std::map<std::string, TemplateLoader, std::greater<>> loaders;
    std::vector<Loaded> loaded;
};

Object& BuildTemplate(const std::string& key) {
    for (const auto& [prefix, loader] : PerRun<Templates>().loaders) {
        if (key.starts_with(prefix)) return loader(key.substr(prefix.size()));
    }
    throw std::runtime_error(fmt::format("Content: nothing loads the key \"{}\"", key));
}

/// Each label's entries, from a list that must be an object of lists of texts.
std::map<std::string, std::vector<std::string>, std::less<>> ReadLabels() {
    const Json known = ReadJson(kLabelsKey);
    return Reading(PathOf(kLabelsKey), [&] {
        if (!known.is_object()) throw std::runtime_error("it is not an object of labels");
        return known.get<std::map<std::string, std::vector<std::string>, std::less<>>>();
    });
}

void RequireInstalled(const std::vector<std::string>& labels) {
    const auto known = ReadLabels();
    for (const std::string& label : labels) {
        const auto found = known.find(label);
        // A label that the list lacks is asked for by the game, not damage of the list: the download fails, and the
        // game tries again as for any failed download.
        if (found == known.end()) {
            throw std::runtime_error(fmt::format("{} has no label \"{}\"", PathOf(kLabelsKey).string(), label));
        }
        for (const std::string& entry : found->second) {
            const std::filesystem::path path = PathOf(entry, "");
            if (!exists(path)) throw Missing(path);
        }
    }
}

}  // namespace

Log::Fatal Missing(const std::filesystem::path& file) {
    return Log::Fatal(
        fmt::format("The game's files are incomplete: {} is missing. Installing the game again mends "
                    "this, and keeps the saves.",
                    file.string()));
}

Log::Fatal Damaged(const std::filesystem::path& file, std::string_view reason) {
    // Readers often name the file themselves; once is enough.
    const std::string named = file.string() + ": ";
    if (reason.starts_with(named)) reason.remove_prefix(named.size());
    return Log::Fatal(
        fmt::format("The game's files are damaged: {} cannot be used ({}). Installing the game again mends "
                    "this, and keeps the saves.",
                    file.string(), reason));
}

std::filesystem::path PathOf(std::string_view key, std::string_view extension) {
    return Files::Inside(Runtime::Current().Options().contentFolder, std::string(key).append(extension));
}

bool Exists(std::string_view key, std::string_view extension) {
    return is_regular_file(PathOf(key, extension));
}

std::string ReadText(std::string_view key, std::string_view extension) {
    const std::filesystem::path file = PathOf(key, extension);
    // A folder, a pipe or a file that may not be read in its place is damage of the installation, as a cut file is.
    std::optional<std::string> text = Reading(file, [&] { return Files::Read(file); });
    if (!text) throw Missing(file);
    return std::move(*text);
}

Json ReadJson(std::string_view key) {
    const std::string text = ReadText(key);
    return Reading(PathOf(key), [&] { return Json::parse(text); });
}

void CheckLabels(const std::vector<std::string>& needed) {
    const auto known = ReadLabels();
    // Here the list is taken as it ships: one that lacks a label the game asks for is damaged.
    for (const std::string& label : needed) {
        if (!known.contains(label))
            throw Damaged(PathOf(kLabelsKey), fmt::format("the entry \"{}\" is missing", label));
    }
    std::vector<std::string> all;
    all.reserve(known.size());
    for (const auto& [label, entries] : known) all.push_back(label);
    RequireInstalled(all);
}

Operation Initialize() {
    return Operation::NextFrame([] { RequireInstalled({}); });
}

Operation RequestDownloadSize(std::vector<std::string> labels, std::function<void(std::int64_t)> onSize) {
    return Operation::NextFrame([labels = std::move(labels), onSize = std::move(onSize)] {
        RequireInstalled(labels);
        onSize(0);
    });
}

Operation Download(std::vector<std::string> labels) {
    return Operation::NextFrame([labels = std::move(labels)] { RequireInstalled(labels); });
}

void RegisterLoader(std::string keyPrefix, TemplateLoader loader) {
    PerRun<Templates>().loaders[std::move(keyPrefix)] = std::move(loader);
}

bool TemplateHandle::IsValid() const {
    return _load && !_load->released;
}

Object* TemplateHandle::Template() const {
    return IsValid() ? _load->result.Get() : nullptr;
}

void TemplateHandle::Release() {
    if (_load) _load->released = true;
}

TemplateHandle LoadTemplate(std::string key) {
    TemplateHandle handle;
    handle._load = std::make_shared<TemplateHandle::Load>();
    handle._loading = Operation::NextFrame([load = handle._load, key = std::move(key)] {
        if (load->released) return;
        load->result = BuildTemplate(key);
        PerRun<Templates>().loaded.push_back({load->result, load});
    });
    return handle;
}

Operation UnloadUnused() {
    return Operation::NextFrame([] {
        std::erase_if(PerRun<Templates>().loaded, [](const Templates::Loaded& loaded) {
            if (const auto load = loaded.load.lock(); load && !load->released) return false;
            if (loaded.object) loaded.object->Destroy();
            return true;
        });
    });
}

}  // namespace Engine::Content
