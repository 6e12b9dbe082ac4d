#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/base/math.h"

namespace Engine {

/// A document that cannot be used. The message names the document and the entry at fault.
class DocumentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Parses a hand-written document. Refuses an object that has the same key twice, and objects or arrays nested deeper
/// than `deepest` levels, with a `DocumentError` that starts with `documentName`. The parser does not recurse, but a
/// reader that walks the document by recursion needs the bound.
Json ParseDocument(std::string_view text, const std::string& documentName,
                   int deepest = std::numeric_limits<int>::max());

/// A place in a JSON document, for reading hand-written content without the heavy JSON header.
///
///     const JsonReader parts = JsonReader::Parse(text, "parts");
///     for (const JsonReader& part : parts["Items"].Items()) masses.push_back(part["mass"].Required().Int());
///
/// A place may be absent, and then reads as the fallback. A value of the wrong kind throws a `DocumentError` such as
/// `parts: the entry "Items[3].mass" holds "heavy"; it must hold a whole number`. Null counts as absent, except where a
/// plain number, truth value or enumeration is read. Every reader keeps its document alive.
class JsonReader {
public:
    /// Throws for text that is not JSON, and for an object that has the same key twice.
    static JsonReader Parse(std::string_view text, std::string documentName);

    JsonReader operator[](std::string_view key) const;
    /// The same place, whose members, at every depth, are also found under keys that differ only in letter case.
    JsonReader IgnoringCase() const;
    /// The elements of an array.
    std::vector<JsonReader> Items() const;
    /// The members of an object, in document order.
    std::vector<std::pair<std::string, JsonReader>> Members() const;

    bool IsPresent() const;
    bool IsString() const;
    /// Throws when the place is absent.
    JsonReader Required() const;

    bool Bool(bool fallback = false) const;
    int Int(int fallback = 0) const;
    /// A whole number from `least` to `most`; one beyond them is refused as out of range, not as not whole.
    int IntBetween(int least, int most, int fallback) const;
    std::int64_t Int64(std::int64_t fallback = 0) const;
    float Float(float fallback = 0) const;
    std::string String(std::string fallback = {}) const;
    std::optional<int> OptionalInt() const;
    std::optional<float> OptionalFloat() const;
    std::vector<float> Floats() const;
    std::vector<std::string> Strings() const;
    /// From `[x, y]`.
    Vec2 Vector(Vec2 fallback = {0, 0}) const;
    /// From "#RRGGBB" or "#RRGGBBAA".
    Color Colour(Color fallback = {}) const;

    /// Reads by the field's type. An absent place leaves the field as it is.
    void Into(bool& field) const { field = Bool(field); }
    void Into(int& field) const { field = Int(field); }
    void Into(float& field) const { field = Float(field); }
    void Into(std::string& field) const { field = String(field); }
    void Into(std::vector<std::string>& field) const {
        if (IsPresent()) field = Strings();
    }

    /// From a member's name in any letter case, or its number.
    template <NamedEnum E>
    E Enum(E fallback = {}) const {
        return static_cast<E>(EnumValue(Detail::Enumerators<E>(), static_cast<int>(fallback)));
    }

    /// Throws a `DocumentError` about this place: `planets/terra.json: layers[2]: there is no such layer`.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Throws for a value of another kind than `wanted`: `... the entry "mass" holds "heavy"; it must hold a number`.
    [[noreturn]] void Mismatch(std::string_view wanted) const;

private:
    JsonReader() = default;
    JsonReader Child(const Json* value, std::string path) const;
    int EnumValue(const std::vector<Detail::Enumerator>& members, int fallback) const;
    [[noreturn]] void Beyond(int least, int most) const;
    /// `pilot: the entry "limbs" ` followed by the predicate, such as "is missing".
    [[noreturn]] void FailAsEntry(std::string_view predicate) const;

    struct Document;
    std::shared_ptr<const Document> _document;
    const Json* _value = nullptr;
    std::string _path;
    bool _ignoreCase = false;
};

}  // namespace Engine
