#pragma once

#include <filesystem>

namespace Brassmoor {

struct LaunchOptions {
    /// Overrides for content/settings.json, or empty.
    std::filesystem::path settingsFile;
};

/// Sets the game up in the current run; the frames that follow play it. Throws when it cannot start.
void StartGame(const LaunchOptions& options);

}  // namespace Brassmoor
