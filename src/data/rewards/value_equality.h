#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

namespace Quarn::DictionaryExtensions {

/// Whether two maps hold the same keys with equal values, in whatever order.
template <class Map, class Equal = std::equal_to<>>
bool DictionaryEqual(const Map& first, const Map& second, Equal equal = {}) {
    return first.size() == second.size() && std::all_of(first.begin(), first.end(), [&](const auto& entry) {
               return second.contains(entry.first) && equal(entry.second, second.at(entry.first));
           });
}

}  // namespace Quarn::DictionaryExtensions

/// Folds two to eight hash values into one.
namespace Quarn::HashcodeUtils {

constexpr int CombineHashCodes(int h1, int h2) {
    return static_cast<int>(static_cast<std::uint32_t>(h1) * 33) ^ h2;
}
constexpr int CombineHashCodes(int h1, int h2, int h3) {
    return CombineHashCodes(CombineHashCodes(h1, h2), h3);
}
constexpr int CombineHashCodes(int h1, int h2, int h3, int h4) {
    return CombineHashCodes(CombineHashCodes(h1, h2), CombineHashCodes(h3, h4));
}
constexpr int CombineHashCodes(int h1, int h2, int h3, int h4, int h5, std::same_as<int> auto... rest) {
    if constexpr (sizeof...(rest) > 0) h5 = CombineHashCodes(h5, rest...);
    return CombineHashCodes(CombineHashCodes(h1, h2, h3, h4), h5);
}

}  // namespace Quarn::HashcodeUtils
