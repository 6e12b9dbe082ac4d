#pragma once

#include "core/commands/command.h"

// The start-up steps that bring in the game's documents and the player's progress. They run again after a change of
// language, a reset or a reload.

class ClearDataCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override { NotifyComplete(); }
};

namespace Quarn::Data {

/// Loads the catalogue, the texts and the game configuration. A document that cannot be used is logged, and the
/// start-up goes no further.
class LoadDataCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override;
    void LoadConfiguration();
};

}  // namespace Quarn::Data

/// Loads the design tables and the stored profile.
class LoadLocalServiceCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override;
};

class LoadProgressCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override;
};

/// Starts the new player's discount, the first time.
class PreparePrefDataCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override;
};

class ChooseGameStateCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override;
};
