#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// A JSON value whose objects keep document order. Only declared here: the full header is slow to compile, so include
/// <nlohmann/json.hpp> in the few source files that read or write documents.
using Json = nlohmann::ordered_json;

}  // namespace Engine
