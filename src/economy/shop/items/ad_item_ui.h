#pragma once

#include "data/offers/sale_states.h"
#include "engine/draw/particle_system.h"
#include "ui/kit/controls.h"
#include "ui/kit/gauges.h"

namespace Quarn::UI {

/// One advert offer: the amount that an advert pays, whether it is locked, done for the period or waiting for the
/// period's adverts to reach its total, and the button that plays the advert.
class AdItemUI final : public Engine::Component {
public:
    static AdItemUI& Create(Kit::Under parent, std::string name, const Kit::At& at);

    void SetCom(const AdSaleState& state);
    const AdSaleState& State() const { return _state; }

    static constexpr Engine::Color _keycardColor{0.39f, 1, 0.96f, 1};

    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Text> TxtCount;
    Engine::Ref<Kit::PushButton> BtnWatch;
    Engine::Ref<Engine::Object> TipsComplete;
    Engine::Ref<Engine::Object> ProgressInfo;
    Engine::Ref<Kit::Bar> Slider;
    Engine::Ref<Engine::Object> StateLocked;
    Engine::Ref<Engine::Image> BackLight;
    /// Motes behind the picture, in the colour of what the advert pays.
    Engine::Ref<Engine::ParticleSystem> Particle;

private:
    void OnCreate() override;
    void OnBtnClick();

    AdSaleState _state;
};

}  // namespace Quarn::UI
