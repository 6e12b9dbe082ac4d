#pragma once

#include <string>
#include <vector>

#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// One part of the sport pack: new, full, or the cards that a draw would give.
class SportPackPartElementUI final : public Engine::Component {
public:
    void Initialize(const std::string& partId);
    void UpdateCom();

    Engine::Ref<Engine::Object> CountCanvasGroup;
    Engine::Ref<Engine::Object> TipsMax;
    Engine::Ref<Engine::Object> TipsNewPart;
    Engine::Ref<Engine::Text> TxtCount;
    Engine::Ref<Engine::Image> Icon;

private:
    std::string _partId;
};

/// Cards of one of the sport pack's parts for crystals, as often as any of them can take more. Once all are full it
/// sells nothing.
class PopUpBuySportPack final : public BasePopUpApply {
public:
    static void Build(PopUpBuySportPack& window);
    void Open(bool isForce) override;

private:
    void OnCreate() override;
    void InitTextFields() override;
    void OnApplyClick() override;
    void LoadPartElements();
    void UpdatePartsElementUI();
    SportPackPartElementUI& CreateItem();

    Engine::Ref<Engine::UiRect> PartContainer;
    Engine::Ref<SportPackPartElementUI> Prefab;
    std::vector<Engine::Ref<SportPackPartElementUI>> _items;
};

}  // namespace Quarn::UI
