#include "core/settings.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/setting_rules.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/storage/content.h"
#include "engine/storage/files.h"

namespace Quarn::Settings {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// The shipped file is two levels deep; the bound keeps the flattening's recursion short whatever a file holds.
constexpr int kDeepest = 16;
/// A settings file is a few hundred bytes; a larger one is surely something else.
constexpr std::size_t kLongestFile = 1024 * 1024;
/// A refused value is shown only as far as a message box can hold it.
constexpr std::size_t kLongestShownValue = 80;

[[noreturn]] void Fail(std::string_view name, const std::string& problem) {
    throw std::runtime_error("The setting \"" + std::string(name) + "\" " + problem);
}

std::string Shown(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() <= kLongestShownValue) return text;
    std::size_t end = kLongestShownValue;
    // Cut between characters, not inside one.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

std::string Refusal(const Rule& rule, const Json& value) {
    return fmt::format("the entry \"{}\" holds {}; it may hold {}", rule.name, Shown(value), rule.Allowed());
}

using Entries = std::vector<std::pair<std::string, const Json*>>;

void Flatten(const Json& section, const std::string& prefix, Entries& entries) {
    for (const auto& [key, entry] : section.items()) {
        if (entry.is_object()) {
            Flatten(entry, prefix + key + ".", entries);
        } else {
            entries.emplace_back(prefix + key, &entry);
        }
    }
}

/// The file's text. Throws a `DocumentError` that says why it cannot be read, in the system's words where it has some.
std::string ReadFile(const fs::path& file) {
    const auto refuse = [&](const std::string& reason) -> std::string {
        throw DocumentError(file.string() + ": the settings cannot be read: " + reason);
    };
    std::error_code unknown;
    const fs::file_status status = fs::status(file, unknown);
    // Neither a folder nor a device or a pipe holds settings, and reading a pipe could wait for ever.
    if (fs::is_directory(status)) return refuse("it is a folder");
    if (fs::exists(status) && !fs::is_regular_file(status)) return refuse("it is a device or a pipe, not a file");
    std::optional<std::string> text;
    try {
        text = Files::Read(file, kLongestFile);
    } catch (const std::system_error& error) {
        return refuse(error.code().message());
    } catch (const std::runtime_error&) {
        return refuse(fmt::format("it is longer than {} bytes", kLongestFile));
    }
    if (!text) return refuse("there is no such file");
    return std::move(*text);
}

/// With its article, in the words of the messages: "an array".
std::string KindOf(const Json& value) {
    if (value.is_array()) return "an array";
    if (value.is_string()) return "a text";
    if (value.is_number()) return "a number";
    if (value.is_boolean()) return "a truth value";
    return "null";
}

/// The shipped file is the game's own, so damage to it is mended by installing again.
Values ReadShipped() {
    const fs::path file = Runtime::Current().Options().contentFolder / "settings.json";
    if (!fs::exists(file)) throw Content::Missing(file);
    return Content::Reading(file, [&] { return Parse(ReadFile(file), file.string(), Coverage::Every); });
}

struct Loaded {
    Values values = ReadShipped();
};

Value& Find(std::string_view name) {
    Values& values = PerRun<Loaded>().values;
    const auto found = values.find(name);
    if (found == values.end()) Fail(name, "does not exist");
    return found->second;
}

template <class T>
const T& As(std::string_view name, const char* typeName) {
    if (const T* value = std::get_if<T>(&Find(name))) return *value;
    Fail(name, std::string("is not ") + typeName);
}

}  // namespace

bool Bool(std::string_view name) {
    return As<bool>(name, "a truth value");
}

int Int(std::string_view name) {
    return As<int>(name, "a whole number");
}

float Float(std::string_view name) {
    if (const int* whole = std::get_if<int>(&Find(name))) return static_cast<float>(*whole);
    return static_cast<float>(As<double>(name, "a number"));
}

std::string Text(std::string_view name) {
    return As<std::string>(name, "a text");
}

std::vector<std::string> TextList(std::string_view name) {
    return As<std::vector<std::string>>(name, "a list of texts");
}

void Override(std::string_view name, Value value) {
    Value& current = Find(name);
    // Every loaded entry has passed its rule, so it has one.
    const Rule& rule = *FindRule(name);
    const Json asJson = std::visit([](const auto& held) { return Json(held); }, value);
    std::optional<Value> admitted = rule.Admit(asJson);
    if (!admitted) throw std::runtime_error("In the settings, " + Refusal(rule, asJson));
    current = std::move(*admitted);
}

void Load() {
    PerRun<Loaded>();
}

void LoadOverrides(const fs::path& file) {
    Values overrides;
    try {
        overrides = Parse(ReadFile(file), file.string(), Coverage::Some);
    } catch (const DocumentError& error) {
        throw Log::Fatal(error.what());
    }
    Values& values = PerRun<Loaded>().values;
    for (auto& [name, value] : overrides) values[name] = std::move(value);
}

Values Parse(std::string_view text, const std::string& fileName, Coverage coverage) {
    const Json document = ParseDocument(text, fileName, kDeepest);
    const auto refuse = [&](const std::string& problem) { throw DocumentError(fileName + ": " + problem); };
    if (!document.is_object()) {
        refuse(fmt::format("it holds {}, not an object of settings such as {{\"dovik\": {{\"videoSeconds\": 5}}}}",
                           KindOf(document)));
    }
    Entries entries;
    Flatten(document, "", entries);
    Values values;
    for (const auto& [name, entry] : entries) {
        const Rule* rule = FindRule(name);
        if (!rule) refuse(fmt::format("the entry \"{}\" is none of the game's settings", name));
        std::optional<Value> value = rule->Admit(*entry);
        if (!value) refuse(Refusal(*rule, *entry));
        // "app.channel" may stand as written or inside "app", but only once.
        if (!values.emplace(name, std::move(*value)).second) refuse(fmt::format("the entry \"{}\" stands twice", name));
    }
    if (coverage == Coverage::Every) {
        for (const Rule& rule : Rules()) {
            if (!values.contains(rule.name)) refuse(fmt::format("the entry \"{}\" is missing", rule.name));
        }
    }
    return values;
}

}  // namespace Quarn::Settings
