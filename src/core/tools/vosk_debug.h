#pragma once

#include <string_view>

/// A hook for chatty diagnostics. It is silent in every build; give it a body while hunting a fault.
namespace VoskDebug {

inline void Log(std::string_view /*line*/) {}

}  // namespace VoskDebug
