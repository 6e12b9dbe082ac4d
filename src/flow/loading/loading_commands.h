#pragma once

#include "core/commands/command.h"
#include "ui/fader/fader_controller.h"

namespace Quarn::Data::DataItem {
class GameMissionDataItem;
}

/// The steps that exchange the game's scene.
namespace Quarn::SceneManagment {

/// Puts the loading scene in place of the game's.
class LoadLoadingCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override;
};

/// Puts the game's scene in place of the loading scene.
class LoadUberSceneCommand final : public CoreToolkit::Command::BaseCommand {
    void ExecInternal() override;

    Engine::Subscription _progress;
};

/// A fade in reveals the screen, and a fade out covers it.
class SceneFadeCommand final : public CoreToolkit::Command::BaseCommand {
public:
    SceneFadeCommand(bool isFadeIn, UI::FaderTypeEnum faderType) : _isFadeIn(isFadeIn), _faderType(faderType) {}

private:
    void ExecInternal() override;

    bool _isFadeIn;
    UI::FaderTypeEnum _faderType;
};

/// Tells the background how its layers move on the mission's planet.
class InitParallaxParamsCommand final : public CoreToolkit::Command::BaseCommand {
public:
    explicit InitParallaxParamsCommand(const Data::DataItem::GameMissionDataItem& config) : _config(config) {}

private:
    void ExecInternal() override;

    const Data::DataItem::GameMissionDataItem& _config;
};

}  // namespace Quarn::SceneManagment
