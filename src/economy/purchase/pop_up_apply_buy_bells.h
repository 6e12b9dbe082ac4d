#pragma once

#include <memory>

#include "data/service/local_service.h"
#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// Which pack of bells the pop-up confirms.
struct PopUpApplyBuyBellsConfig : BaseWindowConfig {
    using Type = Backend::LocalService::ApplyBuyBellsType;
    Type Gettype = Type::Cry;
};

/// Confirms a pack of bells for the prize wheel: for crystals, the day's free pack, or for a rewarded advert. The
/// pack's rules and its grant are the bell manager's. Opened without a configuration it keeps the last one, and shows
/// the crystal pack before any.
class PopUpApplyBuyBells final : public BasePopUpApply {
public:
    static void Build(PopUpApplyBuyBells& window);

    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void Open(bool isForce) override;
    /// While an advert runs.
    bool IsClick() const { return _isClick; }

private:
    void InitTextFields() override;
    void OnApplyClick() override;

    Engine::Ref<Engine::Text> _uiTextCount;
    Engine::Ref<Engine::Text> _uiTextApplyCry;
    bool _isClick = false;
    std::shared_ptr<PopUpApplyBuyBellsConfig> _popUpContent = std::make_shared<PopUpApplyBuyBellsConfig>();
};

}  // namespace Quarn::UI
