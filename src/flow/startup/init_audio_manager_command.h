#pragma once

#include "core/commands/command.h"

/// The start-up step that loads the table of sounds. Without a usable table the game runs silent.
class InitAudioManagerCommand final : public CoreToolkit::Command::BaseCommand {
public:
    static constexpr char PATH_DEFAULT[] = "sound/clips";

private:
    void ExecInternal() override;
};
