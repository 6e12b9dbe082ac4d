#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/enum_names.h"

namespace Engine {

/// One value for `Format`: a number, a text, a truth value ("True", "False") or a named enumeration.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(bool truth) : value(std::string(truth ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(NamedEnum auto named) : value(EnumName(named)) {}

    std::variant<std::int64_t, float, double, std::string> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills numbered places, free of the locale: `Format("{0}:{1:00}", 3, 7)` is "3:07". After the colon stands a digit
/// pattern ("00", "0.0", "0.##") or one of "D2" (digits), "F1" (decimals) and "N0" (decimals, with thousands commas);
/// halves round away from zero. "{{" and "}}" are braces. A place that cannot be filled stays, and is logged.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

}  // namespace Engine
