#pragma once

#include "core/commands/command.h"
#include "world/track/track_controller.h"

namespace Quarn::Track {

/// The last step of loading the menu.
class InitTrackCommand : public CoreToolkit::Command::BaseCommand {
private:
    void ExecInternal() override {
        TrackController::Instance()->Init();
        NotifyComplete();
    }
};

}  // namespace Quarn::Track
