#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/events/event_listener.h"
#include "data/currency/currency_item.h"
#include "data/service/answers.h"
#include "economy/wheel/roulette_arm.h"
#include "economy/wheel/roulette_item.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "ui/kit/controls.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

/// The seasonal prize wheel. Pulling the lever pays 30 bells, or 15 crystals when bells are short, and the local
/// service draws and grants a sector at once; the wheel then turns to it and the reward window shows the prize. The
/// side holds the buttons that get bells, with a minute's countdown after a free or video pack.
///
/// The prize is kept whatever happens to the window: closed during a spin, it applies the prize and shows the reward
/// window as it goes. A pull while the wheel turns is ignored.
class WheelWindow final : public WindowUI, public Corvane::Event::IHandleEvent {
public:
    static void Build(WheelWindow& window);

    /// Bells for a spin.
    static constexpr int kCostCount = 30;
    /// The shortage pop-up offers crystals above this balance.
    static constexpr int kCrystalsForSpin = 14;
    static constexpr char kFirstSpinKey[] = "IsBuyXmasRoulette";

    void Open(bool isForce) override;
    std::vector<Corvane::Event::EventID> EventList() const override;
    void HandleEvent(Corvane::Event::EventID eventId, const std::any& data) override;

    /// The sector under the pointer.
    int CurrentSectorIndex() const { return _currentSectorIndex; }
    bool IsSpinning() const { return !_rouletteArm->Interactable(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;

    void Init();
    void CustomClose();
    void OnRouletteArmGo();
    void OnGetBtnClick();
    void OnCryGetBtnClick();
    void UpdateButtons();
    void StartSpin(const GameCurrency::CurrencyItem& payment);
    /// The lever and the bell buttons refuse while the wheel turns.
    void SetSpinning(bool spinning);
    Engine::Routine CoMain(GameCurrency::CurrencyItem currencyToPay);
    Engine::Routine CoRotateLights();
    Engine::Routine StartCountDown();
    void SwitchLights(bool enableAll);
    /// Turns the wheel clockwise by `degrees` from where it stands.
    Engine::Tween Turn(float degrees, float duration, Engine::Easing ease);
    void SetWheelAngle(float clockwiseDegrees);
    void ShowPrize();

    // Set in the layout.
    Engine::Ref<Engine::UiRect> _wheelTransform;
    Engine::Ref<Engine::Text> _textCost;
    std::vector<Engine::Ref<RouletteItem>> _wheelItems;
    Engine::Ref<RouletteArm> _rouletteArm;
    float _secondsPerSector = 0.05f;
    float _slowdownDuration = 1.4f;
    float _slowdownOverflow = 9;
    float _returnDuration = 0.45f;
    Engine::Ease _slowdownEase = Engine::Ease::OutCubic;
    Engine::Ease _returnEase = Engine::Ease::InOutQuad;
    std::vector<Engine::Ref<Engine::Image>> _lights;
    Engine::Ref<Engine::UiRect> _lightsWheel;
    Engine::Ref<Kit::PushButton> _getBellBtn;
    Engine::Ref<Engine::Object> _getBellObj;
    Engine::Ref<Kit::PushButton> _cryGetBellBtn;
    Engine::Ref<Engine::Object> _textFree;
    Engine::Ref<Engine::Object> _textAd;
    Engine::Ref<Engine::Object> _cdTime;
    Engine::Ref<Engine::Text> _textTime;

    Engine::Tween _wheelRotation;
    bool _manualRotateLights = true;
    float _oneSectorDegree = 22.5f;
    int _currentSectorIndex = 0;
    /// The answer of a spin whose prize has not been shown yet.
    std::optional<Backend::ProfileAndRewardResponse> _res;
    /// Whether the running progress has the held answer's prize already.
    bool _resApplied = false;
    /// Clockwise, in degrees.
    float _wheelAngle = 0;
    float _lightsAngle = 0;
    Engine::Transient<std::optional<Corvane::Event::EventListener>> _listener;
    Engine::RoutineHandle _cdCoroutine;
    Engine::RoutineHandle _spin;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Quarn::UI
