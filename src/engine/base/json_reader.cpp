#include "engine/base/json_reader.h"

#include <algorithm>
#include <limits>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace Engine {

namespace {

/// The parser quotes what it read last, which in a file of another encoding is not UTF-8, and neither a message box
/// nor a terminal shows that as written. Each byte that is not part of a well-formed character becomes U+FFFD.
std::string WellFormed(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const auto byteAt = [&](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
        const unsigned char lead = byteAt(0);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        bool whole = length > 0 && at + length <= text.size();
        for (std::size_t i = 1; whole && i < length; ++i) whole = (byteAt(i) & 0xC0) == 0x80;
        // Neither a long form of a shorter character, nor a surrogate, nor beyond U+10FFFF.
        if (whole && length > 2) {
            const unsigned char second = byteAt(1);
            whole = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second > 0x9F) &&
                    !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second > 0x8F);
        }
        result.append(whole ? text.substr(at, length) : "\xEF\xBF\xBD");
        at += whole ? length : 1;
    }
    return result;
}

}  // namespace

struct JsonReader::Document {
    std::string name;
    Json root;
};

Json ParseDocument(std::string_view text, const std::string& documentName, int deepest) {
    // No JSON text holds a NUL byte, but the parser takes one between values for the end of the text and would pass
    // over whatever follows it, such as the rest of the settings.
    if (const std::size_t nul = text.find('\0'); nul != text.npos) {
        const std::string_view before = text.substr(0, nul);
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t column = lineStart == before.npos ? nul + 1 : nul - lineStart;
        throw DocumentError(fmt::format("{}: parse error at line {}, column {}: a NUL byte, which no JSON text holds",
                                        documentName, std::count(before.begin(), before.end(), '\n') + 1, column));
    }
    // The parser would let the later of two equal keys win, which hides a slip of the pen.
    std::vector<std::set<std::string>> openObjects;
    const auto refuse = [&](int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && depth >= deepest) {
            throw DocumentError(documentName + ": it is nested deeper than " + std::to_string(deepest) + " levels");
        }
        if (event == Event::object_start) openObjects.emplace_back();
        if (event == Event::object_end) openObjects.pop_back();
        if (event == Event::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw DocumentError(documentName + ": the key " + parsed.dump() + " stands twice in one object");
        }
        return true;
    };
    try {
        return Json::parse(text, refuse);
    } catch (const Json::exception& error) {
        // Without the parser's own tag, "[json.exception.parse_error.101] ", which says nothing to a reader.
        const std::string_view message = error.what();
        const std::size_t tagEnd = message.starts_with('[') ? message.find("] ") : std::string_view::npos;
        throw DocumentError(documentName + ": " +
                            WellFormed(tagEnd == std::string_view::npos ? message : message.substr(tagEnd + 2)));
    }
}

JsonReader JsonReader::Parse(std::string_view text, std::string documentName) {
    const auto document = std::make_shared<Document>();
    document->root = ParseDocument(text, documentName);
    document->name = std::move(documentName);
    JsonReader reader;
    reader._document = document;
    reader._value = &document->root;
    return reader;
}

JsonReader JsonReader::Child(const Json* value, std::string path) const {
    JsonReader child;
    child._document = _document;
    child._value = value;
    child._path = std::move(path);
    child._ignoreCase = _ignoreCase;
    return child;
}

JsonReader JsonReader::operator[](std::string_view key) const {
    const Json* found = nullptr;
    if (IsPresent()) {
        if (!_value->is_object()) Mismatch("an object");
        for (const auto& [name, member] : _value->get_ref<const Json::object_t&>()) {
            if (name == key || (_ignoreCase && !found && ToLower(name) == ToLower(key))) found = &member;
        }
    }
    return Child(found, (_path.empty() ? "" : _path + ".") + std::string(key));
}

JsonReader JsonReader::IgnoringCase() const {
    JsonReader copy = *this;
    copy._ignoreCase = true;
    return copy;
}

std::vector<JsonReader> JsonReader::Items() const {
    std::vector<JsonReader> items;
    if (!IsPresent()) return items;
    if (!_value->is_array()) Mismatch("a list");
    for (const Json& item : *_value) items.push_back(Child(&item, _path + "[" + std::to_string(items.size()) + "]"));
    return items;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    std::vector<std::pair<std::string, JsonReader>> members;
    if (!IsPresent()) return members;
    if (!_value->is_object()) Mismatch("an object");
    for (const auto& [name, member] : _value->get_ref<const Json::object_t&>()) {
        members.emplace_back(name, Child(&member, _path.empty() ? name : _path + "." + name));
    }
    return members;
}

bool JsonReader::IsPresent() const {
    return _value && !_value->is_null();
}

bool JsonReader::IsString() const {
    return _value && _value->is_string();
}

JsonReader JsonReader::Required() const {
    if (!IsPresent()) FailAsEntry("is missing");
    return *this;
}

bool JsonReader::Bool(bool fallback) const {
    if (!_value) return fallback;
    if (!_value->is_boolean()) Mismatch("true or false");
    return _value->get<bool>();
}

int JsonReader::Int(int fallback) const {
    return IntBetween(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), fallback);
}

int JsonReader::IntBetween(int least, int most, int fallback) const {
    if (!_value) return fallback;
    if (!_value->is_number()) Mismatch("a whole number");
    // Read whole as what it is, so that a number too large for a double's 53 bits is not taken for another. The
    // document keeps what lies beyond the signed range as unsigned.
    if (_value->is_number_unsigned() &&
        _value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        Beyond(least, most);
    }
    if (_value->is_number_integer()) {
        const auto number = _value->get<std::int64_t>();
        if (number < least || number > most) Beyond(least, most);
        return static_cast<int>(number);
    }
    const auto number = _value->get<double>();
    if (number != std::trunc(number)) Mismatch("a whole number");
    if (!(number >= least && number <= most)) Beyond(least, most);
    return static_cast<int>(number);
}

void JsonReader::Beyond(int least, int most) const {
    Mismatch(fmt::format("a whole number from {} to {}", least, most));
}

std::int64_t JsonReader::Int64(std::int64_t fallback) const {
    if (!_value) return fallback;
    if (!_value->is_number_integer()) Mismatch("a whole number");
    // The document keeps what lies beyond the signed range as unsigned, which would wrap round to a negative.
    if (_value->is_number_unsigned() && _value->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        Mismatch("a whole number of 8 bytes");
    }
    return _value->get<std::int64_t>();
}

float JsonReader::Float(float fallback) const {
    if (!_value) return fallback;
    if (!_value->is_number()) Mismatch("a number");
    // Narrowing a double beyond the float's range is undefined.
    const auto number = _value->get<double>();
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) Mismatch("a number of a float's range");
    return static_cast<float>(number);
}

std::string JsonReader::String(std::string fallback) const {
    if (!IsPresent()) return fallback;
    if (!IsString()) Mismatch("a text");
    return _value->get<std::string>();
}

std::optional<int> JsonReader::OptionalInt() const {
    return IsPresent() ? std::optional(Int()) : std::nullopt;
}

std::optional<float> JsonReader::OptionalFloat() const {
    return IsPresent() ? std::optional(Float()) : std::nullopt;
}

std::vector<float> JsonReader::Floats() const {
    std::vector<float> numbers;
    for (const JsonReader& item : Items()) numbers.push_back(item.Float());
    return numbers;
}

std::vector<std::string> JsonReader::Strings() const {
    std::vector<std::string> texts;
    for (const JsonReader& item : Items()) texts.push_back(item.String());
    return texts;
}

Vec2 JsonReader::Vector(Vec2 fallback) const {
    if (!IsPresent()) return fallback;
    const std::vector<float> numbers = Floats();
    if (numbers.size() != 2) Mismatch("[x, y]");
    return {numbers[0], numbers[1]};
}

Color JsonReader::Colour(Color fallback) const {
    if (!IsPresent()) return fallback;
    const std::optional<Color> colour = Color::Parse(String());
    if (!colour) Mismatch("a colour such as \"#ffd873\"");
    return *colour;
}

int JsonReader::EnumValue(const std::vector<Detail::Enumerator>& members, int fallback) const {
    if (!IsString()) return Int(fallback);
    std::vector<std::string> names;
    for (const Detail::Enumerator& member : members) {
        if (ToLower(member.name) == ToLower(String())) return member.value;
        names.push_back(member.name);
    }
    Mismatch("one of " + Join(names, ", "));
}

void JsonReader::Fail(std::string_view problem) const {
    throw DocumentError(_document->name + ": " + (_path.empty() ? "" : _path + ": ") + std::string(problem));
}

void JsonReader::FailAsEntry(std::string_view predicate) const {
    // The whole document has no entry's name.
    const std::string place = _path.empty() ? "it" : "the entry \"" + _path + "\"";
    throw DocumentError(_document->name + ": " + place + " " + std::string(predicate));
}

void JsonReader::Mismatch(std::string_view wanted) const {
    // A long value would bury the point; its start is enough to find it.
    constexpr std::size_t kLongest = 40;
    std::string shown = _value ? _value->dump() : "nothing";
    if (shown.size() > kLongest) shown = WellFormed(shown.substr(0, kLongest)) + "...";
    FailAsEntry(fmt::format("holds {}; it must hold {}", shown, wanted));
}

}  // namespace Engine
