#pragma once

#include <string>

#include "core/commands/command.h"

namespace Quarn::ResourcesManagment {

/// Loads the chosen mission's track and background side by side.
class LoadResourcesCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override;
};

/// Hands the template to the track controller.
class LoadTrackResourcesCommand final : public CoreToolkit::Command::BaseCommand {
public:
    explicit LoadTrackResourcesCommand(std::string trackName) : _trackName(std::move(trackName)) {}

private:
    void ExecInternal() override;

    std::string _trackName;
};

/// Puts a copy of the template under the parallax.
class LoadBackgroundResourcesCommand final : public CoreToolkit::Command::BaseCommand {
public:
    explicit LoadBackgroundResourcesCommand(std::string backgroundName) : _backgroundName(std::move(backgroundName)) {}

private:
    void ExecInternal() override;

    std::string _backgroundName;
};

class UnloadUnusedCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override;
};

}  // namespace Quarn::ResourcesManagment
