#pragma once

#include <optional>

#include "data/config/sub_game_config.h"

namespace Quarn::Data {

/// Holds the game configuration document once it has been read.
struct ServerConfig {
    std::optional<Backend::SubGameConfig> ServerGameConfig;
};

}  // namespace Quarn::Data
