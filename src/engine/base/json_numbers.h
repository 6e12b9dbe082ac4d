#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

/// Whole numbers from a document that the player's disk or a server hands over. nlohmann's own `get<int>` casts what
/// it finds: a fraction loses its part, a large integer wraps, and a float beyond the type's range is undefined.
namespace Engine::JsonNumbers {

/// Throws the document's `out_of_range` for a fraction and a number that `T` cannot hold, and its `type_error` for what
/// is no number.
template <std::integral T, class Document>
T Whole(const Document& value) {
    if (!value.is_number()) throw Document::type_error::create(302, "expected a number", &value);
    const auto fail = [&] {
        throw Document::out_of_range::create(406, "expected a whole number of " + std::to_string(sizeof(T)) + " bytes",
                                             &value);
    };
    if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) fail();
        return static_cast<T>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.template get<std::int64_t>();
        if (!std::in_range<T>(number)) fail();
        return static_cast<T>(number);
    }
    // Both ends are powers of two, so the comparisons are exact.
    const auto number = value.template get<double>();
    const auto least = static_cast<double>(std::numeric_limits<T>::min());
    const double beyond = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (!(number >= least && number < beyond) || number != std::trunc(number)) fail();
    return static_cast<T>(number);
}

/// An array of them.
template <std::integral T, class Document>
std::vector<T> Wholes(const Document& value) {
    if (!value.is_array()) throw Document::type_error::create(302, "expected an array", &value);
    std::vector<T> numbers;
    numbers.reserve(value.size());
    for (const Document& item : value) numbers.push_back(Whole<T>(item));
    return numbers;
}

}  // namespace Engine::JsonNumbers
