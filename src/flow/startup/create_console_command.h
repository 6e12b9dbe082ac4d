#pragma once

#include "core/commands/command.h"

/// The last step of the start-up: it makes the testers' console, which from then on waits for its taps in the corners.
class CreateConsoleCommand final : public CoreToolkit::Command::BaseCommand {
private:
    void ExecInternal() override;
};
