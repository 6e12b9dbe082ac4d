#pragma once

#include "debug/tester_views.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Quarn::Cheat {

/// Restarts the daily sales, the advert offers and the agendas at once.
class CheatSaleContent : public Engine::Component, public ILoadComponentsInScene {
public:
    void LoadComponentsInScene() override;
    void OnBtnClick(const Engine::Button& button);

    Engine::Ref<Engine::Button> Btn_ResetDaily;
    Engine::Ref<Engine::Button> Btn_ResetAdSales;
    Engine::Ref<Engine::Button> Btn_ResetAgenda;

private:
    void OnCreate() override;
};

}  // namespace Quarn::Cheat
