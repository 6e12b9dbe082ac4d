#pragma once

#include <algorithm>

#include "engine/base/enum_names.h"

namespace EnumHelper {

/// Every declared value in ascending order. They are compared as unsigned numbers, so negative ones come last.
template <Engine::NamedEnum E>
std::vector<E> Enumerate() {
    std::vector<E> values = Engine::EnumValues<E>();
    std::ranges::sort(values, {}, [](E value) { return static_cast<unsigned>(value); });
    return values;
}

}  // namespace EnumHelper
