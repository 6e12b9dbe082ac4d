#pragma once

#include <string>
#include <typeinfo>

namespace CoreToolkit {

/// With its namespaces, joined by dots: "Quarn.TimeManager".
std::string FullTypeName(const std::type_info& type);
/// Without them: "TimeManager".
std::string ShortTypeName(const std::type_info& type);

}  // namespace CoreToolkit
