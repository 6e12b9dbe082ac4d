/*
 * Turns the compiler's mangled type names into dotted ones.
 */
#include "core/tools/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/strings.h"

namespace CoreToolkit {

std::string FullTypeName(const std::type_info& type) {
    // The demangled text is allocated with `malloc`, hence `std::free`. On failure it is null, and
    // the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return Engine::ReplaceAll(readable ? readable.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    return Engine::Split(FullTypeName(type), '.').back();
}

}  // namespace CoreToolkit
