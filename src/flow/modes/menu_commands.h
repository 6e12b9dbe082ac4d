#pragma once

#include <string>

#include "core/commands/command.h"

// The small steps of the queues that change the mission.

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
