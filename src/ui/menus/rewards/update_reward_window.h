#pragma once

#include "ui/kit/controls.h"
#include "ui/windows/window_ui.h"

/// The reward of a game update, with one button that takes it.
class UpdateRewardWindow final : public Quarn::UI::WindowUI {
public:
    static void Build(UpdateRewardWindow& window);

    void Close() override;
    void OnSubmitClick();

private:
    void InitButtons() override;

    Engine::Ref<Quarn::UI::Kit::PushButton> _submitButton;
    Engine::Ref<Engine::UiRect> _rewardTransform;
};
