#pragma once

#include <filesystem>

namespace Brassmoor {

struct LaunchOptions {
    /// Overrides for content/settings.json, or empty.
    std::filesystem::path settingsFile;
};

/// Checks the shipped settings and applies the overrides of `options`, all before the window and the saves, so that a
/// setting that the game could not use stops it before it touches anything. Throws `Log::Fatal`, which names the file
/// and the entry at fault.
void ApplySettings(const LaunchOptions& options);

/// Sets the game up in the current run, after `ApplySettings`; the frames that follow play it. Throws when it cannot
/// start.
void StartGame(const LaunchOptions& options);

}  // namespace Brassmoor
