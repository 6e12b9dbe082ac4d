#pragma once

#include <memory>
#include <vector>

#include "ui/fx/ui_pool.h"
#include "ui/tips/tip_options.h"

namespace Quarn::UI {

class TipManager;
class UITip;
class UITransparentButton;

/// The life of one tip. It borrows a bubble from `Opening` until `Closed`.
class UITipEntity : public std::enable_shared_from_this<UITipEntity> {
public:
    enum class UITipEntityState { None = 0, Opening = 2, Opened = 4, Closing = 8, Closed = 16 };

    UITipEntity(TipManager& manager, TipOptions options);

    void Open();
    /// Without force, only a tip that has finished opening closes.
    void Close(bool force);
    UITipEntityState State() const { return _state; }
    /// Tells the options' handler, then the manager, then acts on it.
    void SetState(UITipEntityState state);
    bool IsShowing() const { return _state != UITipEntityState::None && _state != UITipEntityState::Closed; }
    bool IsUsingFullscreenTransparentButton() const { return _options.IsFullscreenTransparentButton; }
    /// What the tip speaks for, if anything.
    const Engine::Object* Owner() const { return _options.Owner.Get(); }
    /// Null unless it is showing.
    UITip* Bubble() const;

private:
    void BorrowBubble();
    void OnTipAnimationFinished();

    Engine::Ref<TipManager> _manager;
    TipOptions _options;
    Engine::Ref<UITip> _tip;
    UITipEntityState _state = UITipEntityState::None;
};

/// Keeps the tips that are showing, and closes those that ask for it on a touch anywhere else.
class TipManager : public Engine::Component {
public:
    using Filter = std::function<bool(const UITipEntity&)>;

    static TipManager& Create(Engine::Object& parent);

    std::shared_ptr<UITipEntity> OpenTip(TipOptions options);
    void CloseTips(bool force, const Filter& filter = {});
    /// Hides the bubbles whose owners are covered, shows the others again, and lifts those whose owners are lifted
    /// above a lesson's dim. It is asked as a tip opens, and once a frame after the windows and the lesson have moved.
    void HideCovered();
    std::function<bool(const Engine::Object&)> IsCovered;
    /// Whether a lesson lifts the object above its dim: a tip that speaks for it then stands just above it.
    std::function<bool(const Engine::Object&)> IsLifted;
    /// Opening, open or closing.
    std::vector<std::shared_ptr<UITipEntity>> ShowingTips() const;
    void CloseTip(UITipEntity& entity, bool force) { entity.Close(force); }
    Fx::UIPool& Pool() { return _pool; }

private:
    friend UITipEntity;

    void OnCreate() override;
    void OnLateUpdate() override;
    void HideIfCovered(const UITipEntity& entity) const;
    void OnTipStateChanged(UITipEntity& entity);

    Engine::Ref<UITip> _template;
    Engine::Ref<UITransparentButton> _fullscreenButton;
    Fx::UIPool _pool;
    /// Opening or closing.
    std::vector<std::shared_ptr<UITipEntity>> _pending;
    std::vector<std::shared_ptr<UITipEntity>> _opened;
};

}  // namespace Quarn::UI
