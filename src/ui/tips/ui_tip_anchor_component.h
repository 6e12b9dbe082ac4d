#pragma once

#include <memory>

#include "core/texts/in_game_text.h"
#include "engine/ui/ui_rect.h"
#include "ui/tips/tip_options.h"

namespace Quarn::UI {

/// Opens one tip at a time, pointing at a rectangle's pivot. The tip closes with this component and with its window.
class UITipAnchorComponent : public Engine::Component {
public:
    explicit UITipAnchorComponent(Engine::UiRect& anchor) : _anchor(anchor) {}

    /// An empty text is taken from `Body` or `Header`.
    void Show(const std::string& body = {}, const std::string& header = {});
    void Close(bool force);
    /// Opens the tip, or closes it when it is showing.
    void RotateStates(const std::string& body = {}, const std::string& header = {});
    bool IsShowing() const;

    UI::TipAnchor TipAnchor() const { return Options.TipAnchor; }
    void SetTipAnchor(UI::TipAnchor anchor) { Options.TipAnchor = anchor; }

    TipOptions Options{.TipAnchor = UI::TipAnchor::Up};
    std::optional<Presets::InGameText> Body;
    std::optional<Presets::InGameText> Header;
    bool ShowOnEnable = false;
    /// While set, `Show` does nothing.
    bool LockShowing = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::UiRect> _anchor;
    /// The manager owns it for as long as it shows.
    Engine::Transient<std::weak_ptr<UITipEntity>> _openedTip;
    Engine::Subscriptions _parentWindowClosing;
};

}  // namespace Quarn::UI
