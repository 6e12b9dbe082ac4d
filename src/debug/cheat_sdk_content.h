#pragma once

#include "debug/tester_views.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Quarn::Cheat {

/// Turns the publisher facade's log on and off for the rest of the run.
class CheatSdkContent : public Engine::Component, public ILoadComponentsInScene {
public:
    void LoadComponentsInScene() override;
    void OnBtnClick(const Engine::Button& button);

    Engine::Ref<Engine::Button> Btn_OpenLog;
    Engine::Ref<Engine::Button> Btn_CloseLog;

private:
    void OnCreate() override;
};

}  // namespace Quarn::Cheat
