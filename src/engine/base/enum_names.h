#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/strings.h"

/// Declares an `enum class` whose names are known at run time: `NAMED_ENUM(Biome, Terra, Sand, Xmas = 998);`.
/// Explicit values are decimal literals.
#define NAMED_ENUM(Name, ...)                                     \
    enum class Name : int;                                        \
    [[maybe_unused]] constexpr const char* EnumeratorList(Name) { \
        return #__VA_ARGS__;                                      \
    }                                                             \
    enum class Name : int { __VA_ARGS__ }

/// The same inside a class.
#define NESTED_NAMED_ENUM(Name, ...)                    \
    enum class Name : int { __VA_ARGS__ };              \
    friend constexpr const char* EnumeratorList(Name) { \
        return #__VA_ARGS__;                            \
    }                                                   \
    static_assert(true)

namespace Engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumeratorList(value); };

namespace Detail {

struct Enumerator {
    std::string name;
    int value;
};

std::vector<Enumerator> ParseEnumerators(std::string_view list);

template <NamedEnum E>
const std::vector<Enumerator>& Enumerators() {
    static const std::vector<Enumerator> all = ParseEnumerators(EnumeratorList(E{}));
    return all;
}

}  // namespace Detail

/// The name of `value`, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : Detail::Enumerators<E>()) {
        if (entry.value == static_cast<int>(value)) return entry.name;
    }
    return std::to_string(static_cast<int>(value));
}

/// The value with exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : Detail::Enumerators<E>()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

/// The value with that name in any letter case.
template <NamedEnum E>
std::optional<E> ParseEnumIgnoringCase(std::string_view name) {
    for (const auto& entry : Detail::Enumerators<E>()) {
        if (ToLower(entry.name) == ToLower(name)) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

/// All values, in the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : Detail::Enumerators<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace Engine
