#pragma once

#include "core/commands/command.h"

// The start-up steps that may need the network. They never give up: each failure is shown, and tried again.

/// Sets the game's calendar clock.
class NtpSyncCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override;
};

/// Starts the publisher's channel, and logs in to it.
class LoginCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override;
    void InitSdk();
    void Login();
};
