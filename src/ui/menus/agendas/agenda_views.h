#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/events/event_id.h"
#include "core/kinds/currency_types.h"
#include "data/currency/currency_item.h"
#include "data/rewards/composite_resource.h"
#include "economy/agendas/agenda_save_data.h"
#include "engine/reactive/subscription.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/animations/ui_bubble_window_animation.h"
#include "ui/kit/controls.h"
#include "ui/kit/place.h"
#include "ui/widgets/custom_button.h"

namespace Quarn::UI {

/// A gift box asks for the bubble that shows what it holds, at `Position` in the world.
struct ShowAgendaGiftDetailMessage {
    static constexpr Corvane::Event::EventID kEventId = Corvane::Event::EventID::ShowAgendaGiftDetail;

    Agenda::AgendaGiftState State;
    Engine::Vec3 Position{0};
};

/// One amount of one currency in the gift bubble.
class CurrencyView final : public Engine::Component {
public:
    void Init(const GameCurrency::CurrencyItem& item) { Init({item.CurrencyType(), item.Price()}); }
    void Init(std::pair<CurrencyTypes, int> pair);

    // The layout sets these. The shine is optional.
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Image> _shine;
    Engine::Ref<Engine::Text> _count;
};

/// One task of the week as a row: what it asks, what it pays, and either a go button to its mission, a claim button,
/// a hint to unlock the mission first, or the check mark of a claimed task.
class AgendaView final : public Engine::Component {
public:
    /// An inactive template.
    static AgendaView& Create(Kit::Under parent, std::string name, Engine::Vec2 size);

    /// Throws for a task of a kind that has no texts.
    void SetCom(Agenda::AgendaState state);
    void OnBtnClick(bool isClaim);
    int AgendaID() const { return _agendaID; }

    // The layout sets these.
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Text> _rewardTitle;
    Engine::Ref<Engine::Text> _medals;
    Engine::Ref<Engine::Text> _currency;
    Engine::Ref<Kit::PushButton> ButtonClaim;
    Engine::Ref<Kit::PushButton> ButtonGo;
    Engine::Ref<Engine::CanvasGroup> ButtonGoCanvasGroup;
    Engine::Ref<Engine::Object> UnlockMissionTips;
    Engine::Ref<Engine::Object> _checkMark;

private:
    void OnCreate() override;
    void OnDestroy() override { _clicks.Clear(); }

    int _agendaID = 0;
    Engine::Subscriptions _clicks;
};

/// A gift box on the medal bar. One that has enough medals glows and claims on a tap; any other shows what it holds.
/// The last box of the bar is the big one.
class AgendaGiftView final : public Engine::Component {
public:
    static constexpr const char* ANIM_NAME = "GiftGlow";

    /// An inactive template.
    static AgendaGiftView& Create(Kit::Under parent, std::string name, Engine::Vec2 size);

    bool CanClaim() const { return !_state.IsClaim && _currentMedals >= _state.NeedMedals; }
    void SetCom(Agenda::AgendaGiftState state, int currentMedals, bool isBig);
    void OnBtnClick();
    const Agenda::AgendaGiftState& State() const { return _state; }
    /// Whether the glow is pulsing.
    bool IsGlowing() const { return _glowTween.IsPlaying(); }

    Engine::Vec2 _smallGlowScale{2, 2};
    Engine::Color _smallGlowColor{0.03137255f, 0.29803923f, 1, 1};
    Engine::Vec2 _bigGlowScale{4, 4};
    Engine::Color _bigGlowColor{1, 0.2f, 0, 1};
    // The layout sets these.
    Engine::Sprite _smallGift;
    Engine::Sprite _bigGift;
    Engine::Ref<CustomButton> _button;
    Engine::Ref<Engine::Image> _glow;
    Engine::Ref<Engine::Image> _giftImage;
    Engine::Ref<Engine::Object> _checkMark;
    Engine::Ref<Engine::Object> TipsClaim;
    Engine::Ref<Engine::Object> Glow;
    Engine::Ref<Engine::UiRect> TopNode;

private:
    void OnCreate() override;
    void OnDisable() override { _glowTween.Kill(); }
    void OnDestroy() override;
    void PlayGlow();

    Agenda::AgendaGiftState _state;
    int _currentMedals = 0;
    /// The "GiftGlow" pulse of a box that can be claimed.
    Engine::Tween _glowTween;
    Engine::Subscriptions _clicks;
};

/// The bubble with what a gift box holds: its currencies, crystals first, and the picture of a pilot skin among them.
/// It hangs from the point it is shown at, kept inside its parent. The next release of the pointer anywhere closes it,
/// unless it opened in that frame.
class AgendaGiftRewardView final : public Engine::Component {
public:
    /// An inactive bubble under `parent`.
    static AgendaGiftRewardView& Create(Kit::Under parent, std::string name, const Kit::At& at);

    void Initialize(Engine::CanvasGroup& blockRaycast, CustomButton& btnClose);
    /// The window's path: the gift row of `state`.
    void Show(const Agenda::AgendaGiftState& state, Engine::Vec3 position);
    /// A second call with the same bundle hides the bubble.
    void Show(const Data::CompositeResource& reward, Engine::Vec3 position);
    void Hide();
    bool IsShown() const { return Owner().IsActive(); }
    /// The amounts in the order they are seen.
    std::vector<std::pair<CurrencyTypes, int>> ShownCurrencies() const;

    // The layout sets these.
    Engine::Ref<Engine::Object> _pilotSkinContainer;
    Engine::Ref<Engine::Image> _pilotSkin;
    Engine::Ref<Engine::UiRect> _container;
    Engine::Ref<UIBubbleWindowAnimation> _animation;
    Engine::Ref<CurrencyView> _currencyTemplate;
    /// The point that touches the box; it slides along the edge when the bubble is kept on screen.
    Engine::Ref<Engine::UiRect> _arrow;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override { _closeClick.Clear(); }
    CurrencyView& TakeCurrencyView();
    void ReleaseCurrencyViews();
    void ShowSkin(const std::vector<std::string>& skins);
    void ShowBubble(Engine::Vec3 position);

    bool _showThisFrame = false;
    std::optional<Data::CompositeResource> _lastReward;
    std::vector<Engine::Ref<CurrencyView>> _currencyItems;
    std::vector<Engine::Ref<CurrencyView>> _currencyViewPool;
    Engine::Ref<CustomButton> BtnClose;
    Engine::Ref<Engine::CanvasGroup> BlockRaycast;
    Engine::Subscriptions _closeClick;
};

}  // namespace Quarn::UI
