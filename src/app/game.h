#pragma once

#include <filesystem>

namespace Brassmoor {

struct LaunchOptions {
    /// Overrides for content/settings.json, or empty.
    std::filesystem::path settingsFile;
};

/// Checks the shipped settings and applies the overrides of `options`, then checks the other shipped files, all before
/// the window and the saves, so that a setting or a file that the game could not use stops it before it touches
/// anything. Throws `Log::Fatal`, which names the file
/// and the entry at fault.
void ApplySettings(const LaunchOptions& options);

/// Sets the game up in the current run, after `ApplySettings`; the frames that follow play it. Throws when it cannot
/// start.
void StartGame(const LaunchOptions& options);

}  // namespace Brassmoor
