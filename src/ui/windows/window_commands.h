#pragma once

#include "core/commands/command.h"
#include "ui/windows/ui_manager.h"

// Steps of a command queue that drive the window manager. Both complete at once.

namespace Quarn::UI {

class CloseAllWindowsCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override {
        UIManager::Instance()->CloseAllWindows();
        NotifyComplete();
    }
};

class SetScreenCommand final : public CoreToolkit::Command::BaseCommand {
public:
    explicit SetScreenCommand(UiScreens screen) : _targetScreen(screen) {}

private:
    void ExecInternal() override {
        UIManager::Instance()->SetScreen(_targetScreen);
        NotifyComplete();
    }

    UiScreens _targetScreen;
};

}  // namespace Quarn::UI
