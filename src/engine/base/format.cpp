/*
 * Fills numbered places such as "{0}" or "{1:F2}" in a pattern. `FormatList` scans the pattern and
 * hands the text between braces to `FillPlace`, which picks the argument and, for a number with a
 * style, has `ParseStyle` read the style and `Styled` write the digits. A place that cannot be
 * filled comes back as no value, and is then logged and left standing in the text.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Engine {
namespace {

struct NumberStyle {
    std::size_t leastDigits = 1;
    std::size_t leastDecimals = 0;
    std::size_t mostDecimals = 0;
    bool grouped = false;
};

std::optional<NumberStyle> ParseStyle(std::string_view text) {
    constexpr int kLongestStyle = 20;
    // A picture of digits: "#,##0.0#" means at least one whole digit, one or two decimals, and
    // grouping.
    if (text.find_first_not_of("0#.,") == text.npos) {
        const std::string_view whole = text.substr(0, text.find('.'));
        // Without a point the start is held to the end of the text, since `substr` throws beyond
        // it.
        const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
        const auto zeros = [](std::string_view part) {
            return static_cast<std::size_t>(std::ranges::count(part, '0'));
        };
        return NumberStyle{zeros(whole), zeros(fraction), fraction.size(), Contains(whole, ",")};
    }
    const std::optional<int> parsed = ParseInt(text.substr(1));
    if (!parsed || *parsed < 0 || *parsed > kLongestStyle) return std::nullopt;
    const auto count = static_cast<std::size_t>(*parsed);
    switch (ToUpper(text).front()) {
        // The count is of whole digits here, so "D5" writes 42 as 00042; for the other letters it
        // is of decimals.
        case 'D': return NumberStyle{std::max<std::size_t>(count, 1), 0, 0, false};
        case 'F': return NumberStyle{1, count, count, false};
        case 'N': return NumberStyle{1, count, count, true};
        default: return std::nullopt;
    }
}

std::string Styled(long double number, const NumberStyle& style) {
    if (!std::isfinite(number)) return fmt::format("{}", number);
    // The number is rounded once, as an integer that includes its decimals, so a carry reaches the
    // whole part: 9.996 with two decimals becomes 1000, then "10.00". Halves round away from zero.
    const long double scaled = std::round(std::abs(number) * std::pow(10.0L, static_cast<int>(style.mostDecimals)));
    // Zero starts without digits, so that only the style decides how many zeros appear; "#" shows
    // nothing.
    std::string whole = scaled == 0 ? "" : fmt::format("{:.0f}", scaled);
    const std::size_t length = style.leastDigits + style.mostDecimals;
    // The padding also makes sure that there are enough digits to cut the decimals from: 0.05 as
    // "F2" is 5, padded to "005", and splits into "0" and "05".
    if (whole.size() < length) whole.insert(0, length - whole.size(), '0');

    std::string fraction = whole.substr(whole.size() - style.mostDecimals);
    whole.resize(whole.size() - style.mostDecimals);
    while (fraction.size() > style.leastDecimals && fraction.back() == '0') fraction.pop_back();
    // Goes from right to left, so an inserted comma does not shift the places still to come.
    for (std::size_t at = whole.size(); style.grouped && at > 3; at -= 3) whole.insert(at - 3, ",");
    // A negative number that rounds to zero loses its sign: -0.004 as "F2" is "0.00".
    return (number < 0 && scaled != 0 ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    const std::size_t colon = std::min(place.find(':'), place.size());
    const std::optional<int> index = ParseInt(place.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    const std::string_view styleText = place.substr(std::min(colon + 1, place.size()));

    const auto fill = [&]<class T>(const T& value) -> std::optional<std::string> {
        if constexpr (std::is_same_v<T, std::string>) {
            // A style on a text argument is ignored.
            return value;
        } else {
            if (styleText.empty()) return fmt::format("{}", value);
            const std::optional<NumberStyle> style = ParseStyle(styleText);
            return style ? std::optional(Styled(static_cast<long double>(value), *style)) : std::nullopt;
        }
    };
    return std::visit(fill, arguments[static_cast<std::size_t>(*index)].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips the first brace of the pair, and the second is copied below.
            ++at;
        } else if (rest.front() == '{') {
            const std::size_t close = rest.find('}');
            if (const auto filled =
                    close == rest.npos ? std::nullopt : FillPlace(rest.substr(1, close - 1), arguments)) {
                text += *filled;
                // Lands on the closing brace, which the loop's own step then passes.
                at += close;
                continue;
            }
            Log::Error(fmt::format("Format: a place in \"{}\" cannot be filled", pattern));
        }
        // After a failed place this copies just its opening brace, and the rest follows as plain
        // text.
        text += rest.front();
    }
    return text;
}

}  // namespace Engine
