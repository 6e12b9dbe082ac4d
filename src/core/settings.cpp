#include "core/settings.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/runtime.h"
#include "engine/storage/content.h"

namespace Quarn::Settings {

using namespace Engine;

namespace {

using Values = std::map<std::string, Value, std::less<>>;

[[noreturn]] void Fail(std::string_view name, const std::string& problem) {
    throw std::runtime_error("The setting \"" + std::string(name) + "\" " + problem);
}

Value ToValue(const std::string& name, const Json& entry) {
    if (entry.is_boolean()) return entry.get<bool>();
    if (entry.is_number_integer()) return entry.get<int>();
    if (entry.is_number()) return entry.get<double>();
    if (entry.is_string()) return entry.get<std::string>();
    if (entry.is_array() && std::ranges::all_of(entry, &Json::is_string)) return entry.get<std::vector<std::string>>();
    Fail(name, "is not a truth value, a number, a text or a list of texts");
}

void Flatten(const Json& section, const std::string& prefix, Values& values) {
    for (const auto& [key, entry] : section.items()) {
        if (entry.is_object()) {
            Flatten(entry, prefix + key + ".", values);
        } else {
            values[prefix + key] = ToValue(prefix + key, entry);
        }
    }
}

Values Read(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) throw Engine::Content::Missing(file);
    try {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("it cannot be opened");
        Values values;
        Flatten(Json::parse(stream), "", values);
        return values;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

/// The shipped file is the game's own, so damage to it is mended by installing again.
Values ReadShipped() {
    const std::filesystem::path file = Runtime::Current().Options().contentFolder / "settings.json";
    return Content::Reading(file, [&] { return Read(file); });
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

bool IsNumber(const Value& value) {
    return std::holds_alternative<int>(value) || std::holds_alternative<double>(value);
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
    if (current.index() != value.index() && !(IsNumber(current) && IsNumber(value)))
        Fail(name, "takes a value of another type");
    current = std::move(value);
}

void LoadOverrides(const std::filesystem::path& file) {
    for (auto& [name, value] : Read(file)) Override(name, std::move(value));
}

}  // namespace Quarn::Settings
