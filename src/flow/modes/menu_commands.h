#pragma once

#include <string>

#include "core/commands/command.h"

// The small steps of the queues that change the mission or load the menu again.

class SetCompanyMissionCommand final : public CoreToolkit::Command::BaseCommand {
public:
    explicit SetCompanyMissionCommand(std::string targetMissionID) : _targetMissionID(std::move(targetMissionID)) {}

private:
    void ExecInternal() override;

    std::string _targetMissionID;
};

/// Starts the garage's music or the menu's, with a whoosh.
class ChangeBackgroundAudioCommand final : public CoreToolkit::Command::BaseCommand {
public:
    explicit ChangeBackgroundAudioCommand(bool toConstructor) : _toConstructor(toConstructor) {}

private:
    void ExecInternal() override;

    bool _toConstructor;
};

/// Stores the rover as the player left it on the grid, and hides the garage, as the start of a race does. A reload of
/// the menu puts the stored rover back on the grid, so without this step the parts placed since the last race would be
/// gone. With no garage on show, nothing is stored.
class LeaveGarageWithSaveCommand final : public CoreToolkit::Command::BaseCommand {
private:
    void ExecInternal() override;
};
